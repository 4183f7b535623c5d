#pragma once

#include "Window.h"

/// The window of the bare programs: the game's size and depth, with a cleared frame and then a picture.
inline platform::WindowOptions bareWindowOptions()
{
    return {.size = {750, 1334}, .bits = {8, 8, 8, 8, 24, 8}};
}
