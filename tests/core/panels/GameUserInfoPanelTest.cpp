/*
 * Shows a player's card and checks its texts, its buttons and the requests they send. Whether the
 * player's idx is MY_ID decides what the card offers: the own card shows the gold and has no add
 * button, while another player's hides the gold and can add and mute. record() gives the same data
 * under either id, so a difference between two cards comes from the id or the game.
 */
#include "core/panels/GameUserInfoPanel.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "support/GameTest.h"

#include <set>

using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

class GameUserInfoPanelTest : public GameTest {
protected:
    // Has to differ from MY_ID, or the card would be the own one.
    static constexpr int OTHER_ID = 77;

    static LD_PLAYER_INFO record(int idx)
    {
        // The money is more than 32 bits can hold, so a narrowing on its way to the text would
        // show. One win in three gives a rate that has to be rounded.
        return {.money = 9876543210,
                .gold = 120,
                .idx = idx,
                .nikeName = "Omar the Magnificent of the Dunes",
                .country = 4,
                .level = 12,
                .winCount = 1,
                .totalCount = 3};
    }
};

TEST_F(GameUserInfoPanelTest, TheOwnCardShowsThePurseAndTheTrueWinRate)
{
    show(GameUserInfoPanel::createPanel(LUDO_GAME_ID, record(MY_ID)));
    advance(0.2F);
    screenshot("card_own");

    EXPECT_THAT(shownTexts(), IsSupersetOf({"Algeria", "12", "1234", "9876543210", "120", "Ludo Wins",
                                            "1 of 3", "33.33%"}));
    EXPECT_EQ(node("flag_node").children().size(), 1U);
    EXPECT_FALSE(isShown("btn_add"));

    tap("btn_close");
    EXPECT_THAT(all<GameUserInfoPanel>(), IsEmpty());
}

TEST_F(GameUserInfoPanelTest, AnotherPlayerIsAskedToBeAFriendOnceAndMutedByTurns)
{
    show(GameUserInfoPanel::createPanel(DOMINO_GAME_ID, record(OTHER_ID)));
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Domino Wins", "Domino Win Rate"}));
    EXPECT_FALSE(isShown("txt_gold"));

    tap("btn_add");
    tap("btn_add");
    // Two taps, one request: the second tap sends nothing.
    EXPECT_EQ(hall.count<AddFriendMsgRequest>(), 1);
    EXPECT_EQ(hall.last<AddFriendMsgRequest>().toidx(), OTHER_ID);

    tap("btn_mute");
    // The caption names what the next tap will do, so it reads "Unmute" while the player is muted.
    EXPECT_EQ(textOf("btn_mute/title"), "Unmute");
    tap("btn_mute");
    EXPECT_EQ(textOf("btn_mute/title"), "Mute");
    screenshot("card_other");
}

TEST_F(GameUserInfoPanelTest, AnUnknownCountryShowsNothingAndHugeCountsDoNotOverflow)
{
    // Both counts fit an int, but 1000000000 * 100 does not, so the rate has to be worked out in a
    // wider type.
    show(GameUserInfoPanel::createPanel(LUDO_GAME_ID,
                                        {.country = -5, .winCount = 1000000000, .totalCount = 2000000000}));

    EXPECT_THAT(node("flag_node").children(), IsEmpty());
    EXPECT_EQ(textOf("txt_country"), "");
    EXPECT_EQ(textOf("txt_rate_num"), "50.00%");
}

TEST_F(GameUserInfoPanelTest, EveryCaptionOfBothCardsIsTranslated)
{
    useArabic();
    for (const auto& [gameId, idx] : {std::pair{LUDO_GAME_ID, MY_ID}, {DOMINO_GAME_ID, OTHER_ID}}) {
        GameUserInfoPanel& card = show(GameUserInfoPanel::createPanel(gameId, record(idx)));
        advance(0.2F);
        // Turns the caption to its other wording, so that the translation of "Unmute" is checked
        // too.
        if (idx == OTHER_ID)
            tap("btn_mute");
        screenshot("card_arabic_" + std::to_string(idx));

        for (const Text* text : all<Text>()) {
            // Just the fixed captions are checked; the player's name, for one, keeps its Latin
            // letters.
            if (std::set<std::string>{"title", "txt", "txt_wins", "txt_rate"}.contains(text->name())) {
                EXPECT_THAT(text->text(), testing::MatchesRegex("[^A-Za-z]+")) << text->name();
            }
        }
        // Otherwise all<Text>() would find the first card's texts again in the second round.
        card.removeFromParent();
    }
}

} // namespace
