package com.quontaplay.SdkManager;

import java.util.Queue;

/** Stands in for Facebook: every login succeeds, with a test token that only the stand-in API accepts. */
public final class FacebookManager {
    private final Queue<Runnable> mainThread;

    public FacebookManager(Queue<Runnable> mainThread) {
        this.mainThread = mainThread;
    }

    /** A device always logs in as the same user. */
    public void logIn(String deviceId) {
        String user = Integer.toUnsignedString(deviceId.hashCode());
        mainThread.add(
                () -> postNotificationFBLoginResult("test-facebook-token-" + user, "test-facebook-user-" + user));
    }

    public void inviteFriends() {
        System.out.println("quontaplay: there is no Facebook on the desktop, so no invitation is sent");
    }

    private static native void postNotificationFBLoginResult(String token, String userId);
}
