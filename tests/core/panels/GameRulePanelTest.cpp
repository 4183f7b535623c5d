/*
 * Opens the rules panel in both languages and checks its page, its closing and its mirrored frame.
 */
#include "core/panels/GameRulePanel.h"

#include "Games/Ludo/LDGameTypes.h"
#include "support/GameTest.h"
#include "ui/WebView.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using GameRulePanelTest = GameTest;

TEST_F(GameRulePanelTest, ItExplainsBothGamesUntilItIsClosed)
{
    show(GameRulePanel::createPanel(LUDO_GAME_ID, 0));
    advance(0.2F);
    screenshot("rules");

    // The panel was opened for Ludo, yet its page also holds the rules of All Five.
    EXPECT_THAT(all<WebView>().at(0)->pageText(), testing::AllOf(HasSubstr("Ludo"), HasSubstr("All Five")));
    tap("btn_close");
    EXPECT_THAT(all<GameRulePanel>(), IsEmpty());
}

TEST_F(GameRulePanelTest, InArabicTheFrameIsMirroredAndThePageIsNot)
{
    useArabic();
    show(GameRulePanel::createPanel(LUDO_GAME_ID, 0));
    advance(0.2F);
    screenshot("rules_arabic");

    EXPECT_EQ(textOf("title"), "القواعد");
    EXPECT_THAT(mirroredTexts(), IsEmpty());
    // In the mirrored frame the button lies in the left half.
    EXPECT_LT(node("btn_close").worldBounds().centre().x, visibleCentre().x);
    const WebView& page = *all<WebView>().at(0);
    // The page's own x axis still points right; had the mirroring reached it, the point at 1 would
    // lie left of the one at 0.
    EXPECT_LT(page.toWorld({0, 0}).x, page.toWorld({1, 0}).x);
    EXPECT_THAT(page.pageText(), HasSubstr("لودو"));
}

} // namespace
