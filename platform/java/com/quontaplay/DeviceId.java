package com.quontaplay;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.HexFormat;

/**
 * A random id that is kept in the data folder, so that each folder is a device of its own. It is read on a thread
 * of its own, which is no lambda: that would load many more classes.
 */
final class DeviceId extends Thread {
    private static final String FILE_NAME = "device-id";
    private static final int ID_BYTES = 16;

    private final Path dataFolder;
    private String id;
    private IOException fault;

    private DeviceId(Path dataFolder) {
        super("device id");
        this.dataFolder = dataFolder;
    }

    static DeviceId readInBackground(Path dataFolder) {
        DeviceId reading = new DeviceId(dataFolder);
        reading.start();
        return reading;
    }

    /** Waits for the id. */
    String await() throws IOException {
        try {
            join();
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
            throw new IOException("interrupted while the device id was read", error);
        }
        if (fault != null) {
            throw fault;
        }
        return id;
    }

    @Override
    public void run() {
        try {
            id = of(dataFolder);
        } catch (IOException error) {
            fault = error;
        }
    }

    private static String of(Path dataFolder) throws IOException {
        Path file = dataFolder.resolve(FILE_NAME);
        try {
            String id = Files.exists(file) ? Files.readString(file, StandardCharsets.ISO_8859_1).strip() : "";
            return id.isEmpty() ? create(file) : id;
        } catch (IOException error) {
            throw new IOException("cannot keep the device id in " + file, error);
        }
    }

    private static String create(Path file) throws IOException {
        // Straight from the kernel: SecureRandom would load megabytes of classes for these few bytes.
        String id;
        try (InputStream random = new FileInputStream("/dev/urandom")) {
            id = HexFormat.of().formatHex(random.readNBytes(ID_BYTES));
        }
        // The id opens the visitor's account, so only its owner may read it.
        Path draft = file.resolveSibling(FILE_NAME + ".new");
        Files.deleteIfExists(draft);
        Files.createFile(draft, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
        Files.writeString(draft, id, StandardOpenOption.WRITE, StandardOpenOption.SYNC);
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        return id;
    }
}
