/*
 * Opens the chat, the rules, two player cards and the round's result in turn over a Ludo match
 * scene. Each is checked for mirrored texts and a reachable control, pictured, and then left by
 * tapping that control. The whole round is repeated for every pair of language and screen shape.
 */
#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/online/LDChatView.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Games/common/ChatMessage.h"
#include "Games/common/MatchTest.h"
#include "core/panels/GameResultPanel.h"
#include "core/panels/GameRulePanel.h"
#include "core/panels/GameUserInfoPanel.h"
#include "core/services/LanguageInfo.h"

namespace {

/// Whatever opens over a table, in one language on one screen.
class TableSheetsTest : public MatchTest,
                        public testing::WithParamInterface<std::tuple<LanguageInfo::Language, ScreenShape>> {
protected:
    // A long name and an amount beyond 32 bits put the layouts under strain. The remainder keeps
    // the avatar's index within the built-in ones for any id that is not negative.
    static LD_PLAYER_INFO record(int idx)
    {
        return {.money = 9876543210,
                .gold = 120,
                .idx = idx,
                .nikeName = "Omar the Magnificent of the Dunes",
                .faceUrl = avatars::addressOf(idx % avatars::BUILT_IN_COUNT),
                .country = 4,
                .level = 12,
                .winCount = 1234,
                .totalCount = 5678};
    }

    // The tap comes last because it takes the view away; the checks and the screenshot need it
    // still open. The half second before them gives the view time to settle.
    void lookAt(const std::string& view, const char* control)
    {
        SCOPED_TRACE(view);
        advance(0.5F);
        EXPECT_THAT(mirroredTexts(), testing::IsEmpty());
        EXPECT_TRUE(isReachable(node(control)));
        const bool isArabic = LanguageInfo::getInstance()->isArabic();
        // Language and shape are part of the name, so the runs do not overwrite each other's
        // pictures.
        screenshot(view + (isArabic ? "_ar_" : "_en_") + std::get<1>(GetParam()).name);
        tap(control);
    }
};

TEST_P(TableSheetsTest, EachReadsTheRightWayRoundAndCanBeLeft)
{
    // Language and screen are set before the scene is made, so that it is built for both.
    LanguageInfo::getInstance()->setLanguage(std::get<0>(GetParam()));
    setScreen(std::get<1>(GetParam()));
    run(LDMatchScene::createWithInfo(500, LDGAME_NUM::FOUR, LDGAME_MODEL::CLASSIC, 0));
    hallFinds({{5, "Yasmine"}, {6, "محمود"}});

    // Centres a width of 750: on a screen 1000 wide the view starts at 125, on one 750 wide at 0.
    LDChatView& chat = show(LDChatView::createViewWithPos({(visibleSize().width - 750) / 2, safeArea().y}));
    chat.addChatToList(0, "", "Omar", true, "Games/emojy/cool.png");
    chat.addChatToList(0, "", "نور", false, readChatMessage("Well played!").text);
    tap("btn_express");
    // The tap on "btn_chat" that ends this look is also what brings up the history for the next
    // one.
    lookAt("phrases", "btn_chat");
    lookAt("history", "btn_chat_close");

    show(GameRulePanel::createPanel(LUDO_GAME_ID, 0));
    lookAt("rules", "btn_close");
    show(GameUserInfoPanel::createPanel(LUDO_GAME_ID, record(MY_ID)));
    lookAt("own_card", "btn_close");
    show(GameUserInfoPanel::createPanel(DOMINO_GAME_ID, record(7)));
    lookAt("other_card", "btn_close");
    show(GameResultPanel::createWithResultInfo(LUDO_GAME_ID, 500, 4, 0))
        .setLudoRoundItem(1400, 500, {record(MY_ID), record(5), record(6), record(7)});
    lookAt("result", "backBtn");
}

INSTANTIATE_TEST_SUITE_P(Everywhere, TableSheetsTest,
                         testing::Combine(testing::Values(LanguageInfo::Language::English,
                                                          LanguageInfo::Language::Arabic),
                                          testing::ValuesIn(ALL_SCREENS)));

} // namespace
