#pragma once

#include <string>

/// Hours, minutes and seconds, as in "00:08:00". Less than nothing reads as nothing.
std::string countdownText(int seconds);
