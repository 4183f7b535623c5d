package com.quontaplay;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.channels.SeekableByteChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.EnumSet;
import java.util.HexFormat;

/**
 * A random id that is kept in the data folder, so that each folder is a device of its own. It is read on a thread
 * of its own, which is no lambda: that would load many more classes.
 *
 * <p>Only a small regular file is read, never through a link. Whatever else stands at its name is set aside, as
 * "device-id.damaged", and a new id is made.
 */
final class DeviceId extends Thread {
    private static final String FILE_NAME = "device-id";
    private static final int ID_BYTES = 16;
    /** Room for an id and a line end or two, which a hand may have added. */
    private static final int MOST_BYTES = 64;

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
        if (id == null) {
            throw new IOException("the device id could not be read");
        }
        return id;
    }

    @Override
    public void run() {
        Path file = dataFolder.resolve(FILE_NAME);
        try {
            id = of(file);
        } catch (IOException | RuntimeException error) {
            fault = new IOException("cannot keep the device id in " + file, error);
        }
    }

    private static String of(Path file) throws IOException {
        BasicFileAttributes attributes;
        try {
            attributes = Files.readAttributes(file, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        } catch (NoSuchFileException absent) {
            return create(file);
        }
        byte[] content = attributes.isRegularFile() && attributes.size() <= MOST_BYTES
                ? readSmallRegularFile(file.toString(), MOST_BYTES)
                : null;
        String kept = content == null || content.length > MOST_BYTES ? null : validId(content);
        if (kept != null) {
            return kept;
        }
        setAside(file);
        return create(file);
    }

    /** The id that `content` holds, or null if it holds none that this class could have made. */
    private static String validId(byte[] content) {
        String text = new String(content, StandardCharsets.ISO_8859_1).strip();
        if (text.length() != 2 * ID_BYTES) {
            return null;
        }
        for (int i = 0; i < text.length(); ++i) {
            if (!HexFormat.isHexDigit(text.charAt(i))) {
                return null;
            }
        }
        return text;
    }

    /** Renames what stands at the name, a link or a folder too, to a name that nothing has yet. */
    private static void setAside(Path file) throws IOException {
        Path aside = file.resolveSibling(FILE_NAME + ".damaged");
        for (int number = 2; Files.exists(aside, LinkOption.NOFOLLOW_LINKS); ++number) {
            aside = file.resolveSibling(FILE_NAME + ".damaged" + number);
        }
        Files.move(file, aside);
    }

    private static String create(Path file) throws IOException {
        // Straight from the kernel: SecureRandom would load megabytes of classes for these few bytes.
        String id;
        try (InputStream random = new FileInputStream("/dev/urandom")) {
            id = HexFormat.of().formatHex(random.readNBytes(ID_BYTES));
        }
        // The id opens the visitor's account, so only its owner may read it. The draft is made anew in the
        // same step as it is opened, so that nothing put at its name is written through.
        Path draft = file.resolveSibling(FILE_NAME + ".new");
        Files.deleteIfExists(draft);
        try (SeekableByteChannel out = Files.newByteChannel(draft,
                EnumSet.of(StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE, StandardOpenOption.SYNC),
                PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")))) {
            ByteBuffer bytes = ByteBuffer.wrap(id.getBytes(StandardCharsets.ISO_8859_1));
            while (bytes.hasRemaining()) {
                out.write(bytes);
            }
        }
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        return id;
    }

    /**
     * At most {@code most} + 1 bytes of the regular file at {@code path}, or null when anything else stands
     * there or it cannot be read. It waits on no FIFO, even one put there after the caller looked.
     */
    private static native byte[] readSmallRegularFile(String path, int most);
}
