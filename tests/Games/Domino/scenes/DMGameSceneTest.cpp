/*
 * Pushes server messages into a seated domino table and reads the outcome from the requests sent,
 * the texts and items shown and the running scene. The suite name is an alias of the shared
 * fixture, so `game`, `table()` and the helpers come from there. `sitDown()` comes before the
 * first message, and `advance()` lets time pass where a countdown or a scene change has to show.
 * The last test needs no table: it checks the conversion that ranks the lines of a game's result.
 */
#include "Games/Domino/DMTableTest.h"
#include "Games/Domino/scenes/DMResultCardItem.h"
#include "Games/Domino/scenes/DMRoundLayer.h"
#include "Games/Domino/utils/DMConversions.h"
#include "Games/Domino/utils/DMPlayerManager.h"
#include "Games/Domino/utils/DMWSController.h"
#include "core/NotificationNames.h"
#include "core/services/AgoraVoiceController.h"

namespace proto = ClientDomino;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using DMGameSceneTest = DMTableTest;

TEST_F(DMGameSceneTest, RequestsCarryTheTicketThePlayerAndTheRoom)
{
    sitDown();
    DMWSController::getInstance()->sendChatMsg("Well played");
    DMWSController::getInstance()->quitRoom();

    // ElementsAre fixes both the number and the order of the commands. A request sent twice fails
    // here, although the checks below, which read the last one of its kind, would still pass.
    EXPECT_THAT(game.sentCommands(), ElementsAre(11, 90, 70, 21));
    EXPECT_EQ(game.last<proto::TicketLoginRequest>().token(), "ticket");
    EXPECT_EQ(game.last<proto::GetAgoraTokenRequest>().idx(), MY_ID);
    EXPECT_EQ(game.last<proto::GameRoomPlayerChatToAllRequestAndResponse>().msg(), "Well played");
    EXPECT_EQ(game.last<proto::QuitRoomRequest>().roomid(), ROOM_ID);
}

TEST_F(DMGameSceneTest, TheBoneyardFollowsReportsAndDrawsButNotTheAnswerToAPlay)
{
    sitDown();
    Event report = event(proto::GAME_STATE_CHANGE);
    // Ten ids are left in the boneyard, and the draw of three takes the number to 10 - 3 = 7. That
    // 7 must still stand after the answer.
    for (int id = 1; id <= 10; ++id)
        report.add_remaindominoes()->set_id(id);
    game.push(report);
    draw(TOP_ID, {tile(1, 0), tile(2, 0), tile(3, 0)});

    // A frame of the answer's number is read as an event: the answer itself means nothing as one,
    // while a report sent under that number counts like any other.
    proto::GameOperateResponse answer;
    answer.set_op(proto::DOMINO_PLAY);
    answer.set_result(proto::SUCCESS);
    game.push(answer);
    EXPECT_EQ(textOf("titleNumTxt_0"), "7");
    EXPECT_THAT(desk().tiles(), IsEmpty());

    // A report sets the number outright, so four ids show as 4 whatever was drawn before. The list
    // is emptied first because the message is reused and would otherwise hold 10 + 4 ids.
    report.clear_remaindominoes();
    for (int id = 1; id <= 4; ++id)
        report.add_remaindominoes()->set_id(id);
    game.push(proto::GAME_OPERATE, report.SerializePartialAsString());
    EXPECT_EQ(textOf("titleNumTxt_0"), "4");
}

TEST_F(DMGameSceneTest, ARoundsResultRanksThePlayersOnceAndStaysUntilTheNextDeal)
{
    sitDown(DMGAME_MODEL::ALL_FIVE, DMGAME_NUM::FOUR);
    const std::vector<DM_ROUND_INFO> lines{{MY_ID, "Layla", 45, 15, 2, {}},
                                           {RIGHT_ID, "Maximiliana the Magnificent", 15, 15, 0, {1, 13, 28}},
                                           {TOP_ID, "Omar", 60, 25, 5, {7, 99}},
                                           {LEFT_ID, "سلمى", -5, 0, 0, {8, 9, 14, 19, 23, 26, 27}}};
    // The lines come unsorted: by totals of 60, 45, 15 and -5 the order must become Omar, Layla,
    // Maximiliana and the left player. Sending the same result twice must leave one panel with 3 +
    // 2 + 7 = 12 tiles, in which the id 99 counts too.
    endRound(lines, 3);
    endRound(lines, 3);
    EXPECT_EQ(textOf("nextRoundTime"), "3 s");
    advance(1.1F);
    screenshot("domino_round_four");

    EXPECT_THAT(all<DMRoundLayer>(), SizeIs(1));
    EXPECT_THAT(all<DMResultCardItem>(), SizeIs(12));
    EXPECT_THAT(
        (std::array{textOf("roundTxt"), textOf("expTxt"), textOf("nextRoundTime"), textOf("item_0/nameTxt"),
                    textOf("item_1/nameTxt"), textOf("item_1/scoreTxt"), textOf("item_1/totalTxt")}),
        ElementsAre("ROUND   3", "+5", "2 s", "Omar", "Layla", "15", "45"));
    EXPECT_EQ(table().seatOf(LEFT_ID)->descendant<Text>("scoreTxt").text(), "-5");

    // A deal that arrives in the GAME_PREPARE state puts down no tile and leaves the panel open.
    // The four seconds outlast the countdown, which has to stop at 0 and not go below it.
    deal({{MY_ID, {tile(6, 6)}}}, proto::GAME_PREPARE);
    advance(4);
    EXPECT_EQ(textOf("nextRoundTime"), "0 s");
    EXPECT_THAT(all<DMCardItem>(), IsEmpty());

    // A deal in the fixture's usual state closes the panel. The repeated one must replace the
    // hand, so one tile is left and not two.
    deal({{MY_ID, {tile(6, 6)}}});
    deal({{MY_ID, {tile(6, 6)}}});
    EXPECT_THAT(all<DMRoundLayer>(), IsEmpty());
    EXPECT_THAT(all<DMCardItem>(), SizeIs(1));
}

TEST_F(DMGameSceneTest, InArabicThePanelOfTwoIsTranslatedAndWrapsALongHand)
{
    useArabic();
    sitDown();
    // This table has two seats, so the third line must be dropped: the 15 tiles counted below are
    // Layla's, and the id 16 adds none.
    endRound({{TOP_ID, "عمر الخيام", 87, 87, 5, {}},
              {MY_ID, "Layla", 0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
              {LEFT_ID, "One too many", 0, 0, 0, {16}}},
             2);
    advance(0.6F);
    screenshot("domino_round_two_arabic");

    EXPECT_EQ(textOf("roundTxt"), "2   الجولة");
    for (const char* caption : {"item_1/score", "item_1/total", "nextRoundTxt"})
        EXPECT_THAT(textOf(caption), testing::MatchesRegex("[^A-Za-z]+"));
    const auto tiles = all<DMResultCardItem>();
    ASSERT_THAT(tiles, SizeIs(15));
    // Seven tiles make a row. Index 6 ends the first one at 6 * 22.4 = 134.4, and index 14 = 2 * 7
    // starts the third, back at x 0 and two row heights of 42.8 lower.
    EXPECT_NEAR(tiles[6]->position().x, 6 * 22.4, 0.01);
    EXPECT_NEAR(tiles[14]->position().x, 0, 0.01);
    EXPECT_NEAR(tiles[0]->position().y - tiles[14]->position().y, 2 * 42.8, 0.01);
    EXPECT_GE(tiles[14]->position().y, 0);
}

TEST_F(DMGameSceneTest, OnlyTheOwnSuccessfulQuitLeavesTheTableAndNothingOfItStays)
{
    sitDown();
    // The wait gives a scene change time to happen, without which the check that the table is
    // still there would prove little.
    const auto answer = [this](int idx, proto::OperateResult result) {
        proto::QuitRoomResponse message;
        message.set_idx(idx);
        message.set_result(result);
        game.push(message);
        advance(1.1F);
    };
    answer(TOP_ID, proto::SUCCESS);
    answer(MY_ID, proto::FAILED);
    ASSERT_TRUE(sceneAs<DMGameSceneOnLine>());
    EXPECT_EQ(DMPlayerManager::getInstance()->getPlayerMessage(TOP_ID)->getNickname(), "Omar");
    EXPECT_EQ(DMPlayerManager::getInstance()->getPlayerMessage(404), nullptr);

    answer(MY_ID, proto::SUCCESS);
    EXPECT_FALSE(sceneAs<DMGameSceneOnLine>());
    EXPECT_FALSE(game.isConnected());
    EXPECT_EQ(DMPlayerManager::getInstance()->getPlayerMessage(TOP_ID), nullptr);
}

TEST_F(DMGameSceneTest, TheTableIsInTheVoiceChannelFromItsTokenUntilItIsLeft)
{
    sitDown();
    proto::GetAgoraTokenResponse answer;
    answer.set_token("key");
    answer.set_cname("room-777");
    game.push(answer);

    VoiceEngine& voice = AgoraVoiceController::getInstance()->voiceEngine();
    ASSERT_TRUE(voice.channel());
    EXPECT_EQ(voice.channel()->name, "room-777");
    int reports = 0;
    // `reports` is declared before the subscription and so outlives it, which the callback needs
    // because it holds a reference to the counter.
    const Subscription meter(notifications::VOICE_INFO, [&reports](Value&) { ++reports; });
    voice.reportVolumes({{TOP_ID, 200}});
    step();
    EXPECT_EQ(reports, 1);

    // Another scene takes the table's place without any quit request, and the voice channel has to
    // be left all the same.
    run(make<Scene>());
    EXPECT_FALSE(voice.channel());
}

TEST(DMConversionsTest, AGamesLinesAreRankedByTotalWithTheWinnerFirstAmongEquals)
{
    // Player 3 leads with 120 and stands above the winner. Players 1 and 2 both have 100, and
    // there being the winner decides, which gives 3, 1, 2.
    proto::DominoGameResult result;
    result.set_winnerid(1);
    result.set_winnerintergral(100);
    result.set_winnerroundintergral(30);
    for (const auto& [id, total] : {std::pair{2, 100}, {3, 120}}) {
        auto& loser = *result.add_losersinfo();
        loser.set_playerid(id);
        loser.set_playerintergral(total);
    }

    const auto lines = domino::toRankedLines(result);
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_THAT((std::array{lines[0].playerId, lines[1].playerId, lines[2].playerId}), ElementsAre(3, 1, 2));
    EXPECT_EQ(lines[1].roundScore, 30);
}
