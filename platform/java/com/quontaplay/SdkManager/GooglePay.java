package com.quontaplay.SdkManager;

import java.util.UUID;
import java.util.concurrent.Executor;

/** Stands in for Google Play: every purchase succeeds, with a test token that only the stand-in API accepts. */
public final class GooglePay {
    private final Executor mainThread;

    public GooglePay(Executor mainThread) {
        this.mainThread = mainThread;
    }

    public void purchase(String productId) {
        String unique = UUID.randomUUID().toString().replace("-", "");
        mainThread.execute(() -> postNotificationPayResult("test-purchase-" + productId + "-" + unique));
    }

    private static native void postNotificationPayResult(String payReceipt);
}
