#pragma once

#include "core/Engine.h"

// What the bars across the top of both games share.

/// Stretches a bar that is anchored at the middle of its lower edge across the screen, and up behind a notch.
void fitTopBar(Node& bar);
/// Moves a child of the bar to the same share of the screen's width as it has of its layout's.
Node& spreadOverWidth(Node& node);

/// Makes a button switch the sound effects, and show their state in its "icon_on", "icon_off" and "title".
void wireEffectSwitch(Button& button, const std::string& onTitle, const std::string& offTitle);
