// The least that any game must do: open a window, show a cleared frame and then a picture, and wait.

#include "harness/PictureFloor.h"

#include <unistd.h>

int main()
{
    const PictureFloor window({.size = {750, 1334}, .bits = {8, 8, 8, 8, 24, 8}});
    pause();
}
