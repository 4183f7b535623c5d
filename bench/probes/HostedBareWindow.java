/**
 * The bare window, started as the game is: by the same JVM with the same options, with the game's
 * library and all that it links loaded first. Only the game's own work is left out.
 */
public final class HostedBareWindow {
    private HostedBareWindow() {}

    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("quontaplay");
        System.loadLibrary("quontaplay_bare_window");
        showPicture();
        Thread.sleep(Long.MAX_VALUE);
    }

    /** Opens the window and shows a cleared frame, then a picture. */
    private static native void showPicture();
}
