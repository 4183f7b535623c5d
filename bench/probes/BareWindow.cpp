// The least that any game must do: open a window, show a cleared frame and then a picture, and wait.

#include "probes/BareWindow.h"
#include "harness/PictureFloor.h"

#include <unistd.h>

int main()
{
    const PictureFloor window(bareWindowOptions());
    pause();
}
