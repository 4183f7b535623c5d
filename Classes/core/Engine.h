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
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/ListView.h"
#include "ui/RadioGroup.h"
#include "ui/Slider.h"
#include "ui/TableView.h"
#include "ui/Text.h"

using namespace engine;
