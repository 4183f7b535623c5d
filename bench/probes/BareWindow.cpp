// The least that any game must do: open a window, show one cleared frame, and wait to be ended.

#include "Window.h"

#include <GLES2/gl2.h>
#include <unistd.h>

int main()
{
    platform::Window window({.size = {750, 1334}, .bits = {8, 8, 8, 8, 24, 8}});
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    pause();
}
