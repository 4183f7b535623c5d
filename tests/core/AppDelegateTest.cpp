/*
 * Checks how many design points are visible on screens of different shapes.
 */
#include "core/AppDelegate.h"

#include "support/StageTest.h"

using namespace engine;

namespace {

using AppDelegateTest = StageTest;

TEST_F(AppDelegateTest, TheWholeDesignAreaIsVisibleOnEveryScreen)
{
    // At 1080 pixels the width decides: 1080 / 750 = 1.44, and 2340 / 1.44 = 1625. At 1536 x 2048
    // the height does: 1536 * 1334 / 2048 = 1000.5.
    const std::pair<Size, Size> pixelsAndPoints[] = {
        {{750, 1334}, {750, 1334}}, {{1080, 2340}, {750, 1625}}, {{1536, 2048}, {1000.5F, 1334}}};

    for (const auto& [pixels, points] : pixelsAndPoints) {
        screen().setFrame(pixels);
        AppDelegate::fitDesignToScreen();
        EXPECT_FLOAT_EQ(visibleSize().width, points.width);
        EXPECT_FLOAT_EQ(visibleSize().height, points.height);
    }
}

} // namespace
