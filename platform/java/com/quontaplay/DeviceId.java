package com.quontaplay;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.UUID;

/** A random id that is kept in the data folder, so that each folder is a device of its own. */
final class DeviceId {
    private static final String FILE_NAME = "device-id";

    private DeviceId() {}

    static String of(Path dataFolder) throws IOException {
        Path file = dataFolder.resolve(FILE_NAME);
        try {
            String id = Files.exists(file) ? Files.readString(file, StandardCharsets.ISO_8859_1).strip() : "";
            return id.isEmpty() ? create(file) : id;
        } catch (IOException error) {
            throw new IOException("cannot keep the device id in " + file, error);
        }
    }

    private static String create(Path file) throws IOException {
        String id = UUID.randomUUID().toString().replace("-", "");
        // The id opens the visitor's account, and a temporary file is readable by its owner only.
        Path draft = Files.createTempFile(file.getParent(), FILE_NAME, ".tmp");
        Files.writeString(draft, id, StandardOpenOption.WRITE, StandardOpenOption.SYNC);
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        return id;
    }
}
