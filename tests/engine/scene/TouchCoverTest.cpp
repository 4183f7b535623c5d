#include "scene/ColorLayer.h"
#include "support/StageTest.h"
#include "ui/Button.h"

using namespace engine;

namespace {

using TouchCoverTest = StageTest;

constexpr Vec2 MIDDLE{375, 667};

// A layer that comes to take every touch while a finger is down, drawn above the button or beneath it.
TEST_F(TouchCoverTest, ALayerThatComesOverAPressCancelsItAndOneBeneathLeavesIt)
{
    for (const int coverZ : {1, -1}) {
        SCOPED_TRACE(coverZ);
        int clicks = 0;
        run(make<Scene>());
        Button& button = show(make<Button>("Common/ui/button_green.png"));
        button.setPosition(MIDDLE);
        button.onClick([&clicks] { ++clicks; });
        stage().touchBegan(MIDDLE);
        step();
        ASSERT_TRUE(button.isPressed());

        Node& cover = show(make<ColorLayer>(colors::black.withAlpha(120)), coverZ);
        cover.setTouchListener({.swallows = true});
        stage().touches().cancelBeneath(cover);
        EXPECT_EQ(button.isPressed(), coverZ < 0);
        stage().touchEnded(MIDDLE);
        EXPECT_EQ(clicks, coverZ < 0 ? 1 : 0);
    }
}

} // namespace
