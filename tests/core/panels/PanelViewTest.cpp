/*
 * Opens panels from a small packaged layout and checks how they slide in, hold back touches and
 * cover one another. The newest panel shows its sheet over a dim of opacity 120, while a covered
 * one hides its sheet and has opacity 0. Closing the newest uncovers the others.
 */
#include "core/panels/PanelView.h"

#include "support/GameTest.h"

namespace {

class PanelViewTest : public GameTest {
protected:
    PanelViewTest() { packageFile("Sheet.csb", R"(<Node><Node name="panel" size="400 400"/></Node>)"); }

    PanelView& open() { return show(PanelView::createWithCsbPath("Sheet.csb")); }
    // Checks on the way that dim and sheet agree, so no test can pass with one of them left
    // behind.
    static bool isUncovered(const PanelView& panel)
    {
        const bool isShown = panel.getPanelChildByName("panel")->isShown();
        EXPECT_EQ(panel.opacity(), isShown ? 120 : 0);
        return isShown;
    }
};

TEST_F(PanelViewTest, APanelRisesIntoTheCentreAndTakesEveryTouchEvenOneBegunBeforeIt)
{
    int taps = 0;
    auto& button = show(make<Button>("Common/voice_on.png"));
    button.onClick([&taps] { ++taps; });
    const Vec2 onButton = button.worldBounds().centre();
    // Begins on the button before the panel opens and ends after it; the panel has to take this
    // touch over, or the button would count a tap.
    stage().touchBegan(onButton);
    const Node& sheet = *open().getPanelChildByName("panel");
    // The sheet starts 100 below the centre and has arrived 0.1 seconds later.
    EXPECT_EQ(sheet.worldBounds().centre(), (visibleCentre() - Vec2{0, 100}));
    stage().touchEnded(onButton);

    advance(0.1F);
    tap(button);

    EXPECT_EQ(sheet.worldBounds().centre(), visibleCentre());
    EXPECT_EQ(taps, 0);
}

TEST_F(PanelViewTest, ANewPanelCoversAllOthersAndAClosingOneShowsThemAll)
{
    PanelView& first = open();
    PanelView& second = open();
    PanelView& third = open();
    EXPECT_FALSE(isUncovered(first) || isUncovered(second));
    EXPECT_TRUE(isUncovered(third));

    third.removeFromParent();
    EXPECT_TRUE(isUncovered(first) && isUncovered(second));
}

TEST_F(PanelViewTest, AFaultyLayoutGivesNoPanelAndLeavesTheOthersShown)
{
    PanelView& first = open();
    // A layout that fails gives null, and it must do so without covering the panel that is already
    // open.
    faultsOf([] { EXPECT_EQ(PanelView::createWithCsbPath("Missing.csb"), nullptr); });
    EXPECT_TRUE(isUncovered(first));
}

} // namespace
