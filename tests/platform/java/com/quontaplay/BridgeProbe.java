package com.quontaplay;

import java.io.IOException;
import java.nio.file.Path;

/** Lets the bridge's tests run the activity without a window, and offers methods that misbehave. */
public final class BridgeProbe {
    private AppActivity activity;
    private String kept;

    static void loadGame() {
        System.loadLibrary("quontaplay");
    }

    public static Object create() {
        return new BridgeProbe();
    }

    public void createActivity(String dataFolder) throws IOException {
        activity = AppActivity.create(Path.of(dataFolder));
    }

    public void endFrame() {
        activity.runMainThreadJobs();
    }

    public void keep(String text) {
        kept = text;
    }

    public String kept() {
        return kept;
    }

    public int keptLength() {
        return kept.length();
    }
}
