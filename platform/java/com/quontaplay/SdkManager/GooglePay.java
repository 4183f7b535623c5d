package com.quontaplay.SdkManager;

import java.util.UUID;
import java.util.Queue;

/** Stands in for Google Play: every purchase succeeds, with a test token that only the stand-in API accepts. */
public final class GooglePay {
    private final Queue<Runnable> mainThread;

    public GooglePay(Queue<Runnable> mainThread) {
        this.mainThread = mainThread;
    }

    public void purchase(String productId) {
        String unique = UUID.randomUUID().toString().replace("-", "");
        mainThread.add(() -> postNotificationPayResult("test-purchase-" + productId + "-" + unique));
    }

    private static native void postNotificationPayResult(String payReceipt);
}
