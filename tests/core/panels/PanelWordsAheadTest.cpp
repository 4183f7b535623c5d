#include "core/panels/PanelView.h"
#include "render/DrawList.h"
#include "render/Texture.h"

#include "support/GameTest.h"

namespace {

constexpr int LINES = 40;
/// More than any panel is held for.
constexpr int MOST_FRAMES = 100;

/// As in the program, where workers decode the pictures and the stage rasterises words ahead.
class PanelWordsAheadTest : public GameTest {
protected:
    PanelWordsAheadTest()
    {
        Texture::decodeInBackground(true);
        Stage::setHasFramesToSpare(true);
        std::string layout = R"(<Node><Node name="panel" size="600 1200">)";
        for (int line = 0; line < LINES; ++line)
            layout += R"(<Text style="body" text="Line )" + std::to_string(line) +
                      R"( of the rules" pos="300 )" + std::to_string(30 * line) + R"("/>)";
        layout += R"(<Button name="btn_ok" style="primary" size="250 92" caption="Agree" pos="300 600"/>)";
        packageFile("Rules.csb", layout + "</Node></Node>");
    }
    ~PanelWordsAheadTest() override
    {
        Stage::setHasFramesToSpare(false);
        Texture::decodeInBackground(false);
    }

    PanelView& open() { return show(PanelView::createWithCsbPath("Rules.csb")); }
    static Node& sheetOf(const PanelView& panel) { return *panel.getPanelChildByName("panel"); }

    /// Frames until the panel's sheet shows, with the most textures that one of them made.
    std::pair<int, int> framesUntilShown(const PanelView& panel)
    {
        int frames = 0;
        int mostInAFrame = 0;
        for (; !sheetOf(panel).isShown() && frames < MOST_FRAMES; ++frames) {
            const int before = Texture::liveCount();
            lastHanded = stage().takeComingBatches();
            step();
            mostInAFrame = std::max(mostInAFrame, Texture::liveCount() - before);
        }
        return {frames, mostInAFrame};
    }

    /// What the frame before the last step handed to the renderer to ready itself for.
    std::vector<DrawList::Batch> lastHanded;
};

TEST_F(PanelWordsAheadTest, APanelsManyWordsAreDrawnOverSeveralFramesBeforeItSlidesIn)
{
    int taps = 0;
    PanelView& panel = open();
    sheetOf(panel).child<Button>("btn_ok").onClick([&taps] { ++taps; });
    // The frame that opens it readies the renderer for the dim, which shows in the next.
    step();
    EXPECT_EQ(panel.opacity(), 0);
    EXPECT_EQ(stage().takeComingBatches().size(), 1U);
    step();
    EXPECT_EQ(panel.opacity(), 120);
    tapAt(visibleCentre());
    EXPECT_EQ(taps, 0);

    const auto [frames, mostInAFrame] = framesUntilShown(panel);
    ASSERT_LT(frames, MOST_FRAMES);
    EXPECT_GT(frames, 2);
    EXPECT_GT(mostInAFrame, 0);
    EXPECT_LT(mostInAFrame, LINES / 2);
    // The frame before it shows hands over what it draws: the sheet and its words.
    EXPECT_GT(lastHanded.size(), 1U);

    const int texturesOnShowing = Texture::liveCount();
    DrawList list;
    stage().record(list);
    EXPECT_EQ(Texture::liveCount(), texturesOnShowing);
    EXPECT_EQ(sheetOf(panel).worldBounds().centre(), (visibleCentre() - Vec2{0, 100}));
    advance(0.1F);
    EXPECT_EQ(sheetOf(panel).worldBounds().centre(), visibleCentre());
    tapAt(visibleCentre());
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelWordsAheadTest, APanelUncoveredWhileHeldStillWaitsForItsWords)
{
    PanelView& held = open();
    open().removeFromParent(); // one that opens over it and closes at once
    advance(2 * FRAME);

    EXPECT_EQ(held.opacity(), 120);
    EXPECT_FALSE(sheetOf(held).isShown());
    EXPECT_GT(framesUntilShown(held).first, 1);
}

TEST_F(PanelWordsAheadTest, APanelOpenedOverAHeldOneCoversItUntilItCloses)
{
    PanelView& first = open();
    PanelView& second = open();
    ASSERT_LT(framesUntilShown(second).first, MOST_FRAMES);
    EXPECT_FALSE(sheetOf(first).isShown());
    EXPECT_EQ(first.opacity(), 0);

    second.removeFromParent();
    EXPECT_TRUE(sheetOf(first).isShown());
    EXPECT_EQ(first.opacity(), 120);
}

TEST_F(PanelWordsAheadTest, APanelClosedWhileHeldLeavesNothingBehind)
{
    run(make<Scene>());
    const int nodes = Node::liveCount();
    PanelView& panel = open();
    step();
    panel.removeFromParent();
    advance(0.5F);
    EXPECT_EQ(Node::liveCount(), nodes);
}

} // namespace
