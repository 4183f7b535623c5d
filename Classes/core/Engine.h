#pragma once

// The engine's everyday vocabulary, for the game's scenes, panels and widgets.

#include "actions/Actions.h"
#include "base/Service.h"
#include "scene/ClippingNode.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/NineSlice.h"
#include "scene/RadialProgress.h"
#include "scene/Stage.h"

using namespace engine;
