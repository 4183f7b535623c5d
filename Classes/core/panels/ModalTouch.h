#pragma once

#include "core/Engine.h"

/// Makes `layer`, which is on the stage, take every touch that reaches it, and cancels the touch in
/// progress for what it now covers: nothing beneath a panel or a result acts on a press that began
/// before it opened. A modal layer calls it as it enters the stage.
void takeEveryTouch(Node& layer);
