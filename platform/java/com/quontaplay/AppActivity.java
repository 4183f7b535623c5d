package com.quontaplay;

import com.quontaplay.SdkManager.FacebookManager;
import com.quontaplay.SdkManager.GooglePay;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Locale;
import java.util.Queue;

/** The desktop's activity: loads the game's library, runs its frames and answers its calls. */
public final class AppActivity {
    private static final int ENGLISH = 0;
    private static final int ARABIC = 1;

    private static AppActivity instance;

    private final Queue<Runnable> mainThreadJobs = new ArrayDeque<>();
    private final FacebookManager facebook = new FacebookManager(mainThreadJobs);
    private final GooglePay googlePay = new GooglePay(mainThreadJobs);
    private final DeviceId deviceId;

    private AppActivity(Path dataFolder) {
        deviceId = DeviceId.readInBackground(dataFolder);
    }

    public static void main(String[] arguments) {
        System.loadLibrary("quontaplay");
        try {
            play(arguments);
        } catch (IOException error) {
            System.err.println("quontaplay: " + error.getMessage());
            System.exit(1);
        }
    }

    private static void play(String[] arguments) throws IOException {
        try {
            // The id is read, or made and synced, while the window opens; the first scene waits for it.
            instance = new AppActivity(Path.of(prepareGame(arguments)));
            launchGame();
            instance.deviceId.await(); // ends the game if there is no id, which the first scene got as ""
            while (runFrame()) {
                instance.runMainThreadJobs();
            }
        } finally {
            endGame();
        }
    }

    /** An activity whose device id is at hand. */
    static AppActivity create(Path dataFolder) throws IOException {
        instance = new AppActivity(dataFolder);
        instance.deviceId.await();
        return instance;
    }

    void runMainThreadJobs() {
        for (Runnable job; (job = mainThreadJobs.poll()) != null; ) {
            job.run();
        }
    }

    // The game finds these by name.

    public static Object getAndroidInstance() {
        return instance;
    }

    public String getDeviceId() {
        try {
            return deviceId.await();
        } catch (IOException error) {
            return ""; // play() reports it
        }
    }

    public int getLanguage() {
        return Locale.getDefault().getLanguage().equals("ar") ? ARABIC : ENGLISH;
    }

    public void facebookLogin() {
        facebook.logIn(getDeviceId());
    }

    public void facebookFriend() {
        facebook.inviteFriends();
    }

    public void payGoogle(String productId) {
        googlePay.purchase(productId);
    }

    /** Reads the options and the configuration, and returns the data folder. */
    private static native String prepareGame(String[] arguments) throws IOException;

    /** Opens the window and builds the first scene, which already asks the activity for the device id. */
    private static native void launchGame() throws IOException;

    /** Waits for the next frame and runs it; false when it is time to end. */
    private static native boolean runFrame();

    private static native void endGame();
}
