package com.quontaplay.SdkManager;

import java.util.concurrent.Executor;

/** Stands in for Facebook: every login succeeds, with a test token that only the stand-in API accepts. */
public final class FacebookManager {
    private final Executor mainThread;

    public FacebookManager(Executor mainThread) {
        this.mainThread = mainThread;
    }

    /** A device always logs in as the same user. */
    public void logIn(String deviceId) {
        String user = Integer.toUnsignedString(deviceId.hashCode());
        mainThread.execute(
                () -> postNotificationFBLoginResult("test-facebook-token-" + user, "test-facebook-user-" + user));
    }

    public void inviteFriends() {
        System.out.println("quontaplay: there is no Facebook on the desktop, so no invitation is sent");
    }

    private static native void postNotificationFBLoginResult(String token, String userId);
}
