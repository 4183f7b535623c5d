// The bare window's picture, shown from a JVM that hosts it as the activity hosts the game.

#include "harness/PictureFloor.h"
#include "probes/BareWindow.h"

#include <jni.h>

extern "C" JNIEXPORT void JNICALL Java_HostedBareWindow_showPicture(JNIEnv* /*env*/, jclass /*type*/)
{
    // It stays open until the process is ended.
    static const PictureFloor window(bareWindowOptions());
}
