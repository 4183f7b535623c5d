/*
 * Tests the online table from the messages that a server sends to what the player sees and the
 * requests that go back. The helpers build one message each; sitDown makes the players, logs in,
 * accepts the connection and runs the scene, and has to come before any push. From then on
 * game.push hands the client a message, and game.last and game.count tell what the client sent.
 * Choosing a piece takes three parts in order: the list of moves, the status that opens the
 * choice, and the tap.
 */
#include "Games/Ludo/online/LDGameSceneOnline.h"

#include "Games/Ludo/board/LDChess.h"
#include "Games/Ludo/rules/LDPosition.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Games/common/ChatMessage.h"
#include "Hall/lobby/HallScene.h"
#include "core/NotificationNames.h"
#include "core/panels/GameResultPanel.h"
#include "core/panels/GameUserInfoPanel.h"
#include "core/services/AgoraVoiceController.h"
#include "core/widgets/ChatMsgBubble.h"
#include "support/GameTest.h"

namespace proto = ChessGame;
using testing::IsEmpty;

namespace {

// The server's messages are written out here, and not taken from the stand-in server, so that a slip
// in how it builds them cannot hide one in how the client reads them.

proto::GamePlayerStatusResponse statusMessage(int idx, proto::PlayerTurnStatus status)
{
    proto::GamePlayerStatusResponse message;
    message.set_idx(idx);
    message.set_status(status);
    return message;
}

proto::GameOperateResponse operateMessage(int idx, proto::GameOperate operate)
{
    proto::GameOperateResponse message;
    message.set_idx(idx);
    message.set_operate(operate);
    return message;
}

proto::GameChessCanMoveListResponse moveListMessage(const std::vector<LD_MOVE_DATA>& moves)
{
    proto::GameChessCanMoveListResponse message;
    // One piece can occur in several items, one for each die that it can use; that makes the popup
    // ask for the number.
    for (const LD_MOVE_DATA& move : moves) {
        proto::ChessMoveItem& item = *message.add_item();
        item.set_chessid(move.chessId);
        item.set_chesslinkid(move.chessLinkId);
        item.set_area(static_cast<proto::ChessMapArea>(move.area));
        item.set_gridposition(move.grid);
        item.set_num(move.num);
    }
    return message;
}

/// An ordinary step of the piece `chessId` to `to`, shown at once.
proto::ChessMoveResponse moveMessage(int chessId, LDSquare to)
{
    proto::ChessMoveResponse message;
    message.set_chessid(chessId);
    message.set_chesslinkid(LD_NO_LINK);
    message.set_area(static_cast<proto::ChessMapArea>(to.area));
    message.set_gridposition(to.grid);
    message.set_type(proto::MOVE_NORMAL);
    message.set_time(0);
    return message;
}

/// The player `idx` has sent the piece `chessId`, which stood on `square`, home.
proto::GridEventResponse captureMessage(int idx, int chessId, LDSquare square)
{
    proto::GridEventResponse message;
    message.set_idx(idx);
    message.set_chessid(chessId);
    message.set_area(static_cast<proto::ChessMapArea>(square.area));
    message.set_gridposition(square.grid);
    message.set_event(proto::Fight);
    return message;
}

/// A table of four, at which the player on seat n has the id MY_ID + n.
class LDGameSceneOnlineTest : public GameTest {
protected:
    void sitDown(int ownColour = 0, LDGAME_MODEL model = LDGAME_MODEL::CLASSIC)
    {
        const char* const names[] = {"Layla", "Maximiliana Featherstonehaugh", "نجم", "Ben"};
        std::map<int, LD_PLAYER_INFO> players;
        for (int seat = 0; seat < LDSquare::AREAS; ++seat) {
            // Seats are counted from the own player, and colours run on from the own colour: with
            // own colour 3, seats 0 to 3 hold colours 3, 0, 1 and 2.
            const int colour = (ownColour + seat) % LDSquare::AREAS;
            players[MY_ID + seat] = {.idx = MY_ID + seat,
                                     .nikeName = names[seat],
                                     .sitNum = seat,
                                     .color = colour,
                                     .chesses = ludo::yardPieces(colour)};
        }
        player().setRoomType(static_cast<int>(model));
        LDWSController::getInstance()->login("127.0.0.1:9004", MY_ID, "ticket", 77);
        game.accept();
        run(LDGameSceneOnline::createWithPlayerInfos(500, players));
    }

    void throwDie(int idx, int value)
    {
        game.push(statusMessage(idx, proto::THROW_START));
        // The value is sent as given; the test of nonsense relies on it to send 0, 99 and -1. The
        // wait lets the throw play out.
        auto thrown = operateMessage(idx, proto::THROW);
        thrown.set_thrownum(value);
        game.push(thrown);
        advance(1.2F);
    }

    void say(int idx, const std::string& text)
    {
        proto::GameRoomPlayerChatToAllRequestAndResponse line;
        line.set_idx(idx);
        line.set_msg(text);
        game.push(line);
        advance(0.2F);
    }

    void openPopup()
    {
        // Both moves are for piece 101 from grid 2, by 3 to grid 5 and by 6 to grid 8, so a tap
        // cannot settle which is meant and the bar opens.
        game.push(moveListMessage({{101, LD_NO_LINK, 0, 5, 3}, {101, LD_NO_LINK, 0, 8, 6}}));
        game.push(statusMessage(MY_ID, proto::CHOOSECHESS_START));
        tap("chess_101");
        ASSERT_TRUE(isShown("num_bar"));
    }

    proto::GameOperate lastOperate() const { return game.last<proto::GameOperateRequest>().operate(); }
};

TEST_F(LDGameSceneOnlineTest, EveryColourStandsInItsOwnYardWhicheverIsTheOwn)
{
    for (int ownColour = 0; ownColour < LDSquare::AREAS; ++ownColour) {
        restart();
        // Pairs each colour with a screen shape, starting again if there are fewer shapes than
        // colours. Arabic comes with the last colour, so it cannot affect the others.
        setScreen(ALL_SCREENS.at(ownColour % ALL_SCREENS.size()));
        if (ownColour == 3)
            useArabic();
        sitDown(ownColour, LDGAME_MODEL::QUICK);
        throwDie(MY_ID, 6);
        screenshot("ludo_online_colour_" + std::to_string(ownColour));

        // In the picture, the yards go clockwise from the lower left.
        const Node& picture = node("checker_board");
        for (int colour = 0; colour < LDSquare::AREAS; ++colour) {
            const Vec2 piece =
                node("chess_" + std::to_string(ludo::pieceId(colour, 1))).worldBounds().centre();
            // toLocal undoes the turn of the board, so a yard's place in the picture is the same
            // whichever colour is the own.
            const Vec2 onPicture = picture.toLocal(piece) - picture.size().centre();
            EXPECT_EQ(onPicture.x > 0, colour >= 2);
            EXPECT_EQ(onPicture.y > 0, colour == 1 || colour == 2);
            EXPECT_EQ(piece.x < visibleCentre().x && piece.y < visibleCentre().y, colour == ownColour);
        }
    }
}

TEST_F(LDGameSceneOnlineTest, ChatReadsTheRightWayRoundAndStaysOnScreenAtEverySeat)
{
    sitDown(0, LDGAME_MODEL::QUICK);
    std::vector<std::string> messages{emojiMessage(1)};
    tap("btn_express");
    for (int phrase = 0; phrase < 18; ++phrase)
        messages.push_back(node<Button>("btn_express_" + std::to_string(phrase)).title());
    tap("btn_express_close");
    messages.emplace_back("Well played, that was a really clever move!");

    for (const std::string& text : messages) {
        SCOPED_TRACE(text);
        // Runs one past the last seat: nobody at the table has the id MY_ID + 4, so that line must
        // bring no bubble and four are expected. Nor may a seat show two bubbles at once.
        for (int seat = 0; seat <= LDSquare::AREAS; ++seat)
            say(MY_ID + seat, text);

        ASSERT_EQ(all<ChatMsgBubble>().size(), 4U);
        for (const ChatMsgBubble* bubble : all<ChatMsgBubble>()) {
            const Node& body = *bubble->children().front();
            // Checked on the transform to the world, because a bubble flipped for its seat must
            // have its content flipped back.
            EXPECT_FALSE(body.children().front()->toWorldTransform().isMirrored());
            EXPECT_GE(body.worldBounds().x, 0);
            EXPECT_LE(body.worldBounds().right(), visibleSize().width);
        }
    }
    screenshot("ludo_online_chat");
    EXPECT_THAT(mirroredTexts(), IsEmpty());
}

TEST_F(LDGameSceneOnlineTest, TheTableIsInTheVoiceChannelFromItsTokenUntilItIsLeft)
{
    sitDown();
    EXPECT_EQ(game.count<proto::GetAgoraTokenRequest>(), 1);
    proto::GetAgoraTokenResponse token;
    token.set_token("pass");
    token.set_cname("room-77");
    game.push(token);

    VoiceEngine& voice = AgoraVoiceController::getInstance()->voiceEngine();
    ASSERT_TRUE(voice.channel());
    EXPECT_EQ(voice.channel()->name, "room-77");
    int reports = 0;
    // Declared after the counter, so it ends first and cannot call back into a variable that is
    // gone.
    const Subscription meter(notifications::VOICE_INFO, [&reports](Value&) { ++reports; });
    voice.reportVolumes({{MY_ID + 2, 200}});
    step();
    EXPECT_EQ(reports, 1);

    // Replacing the scene ends the table, and with it the voice channel.
    run(make<Scene>());
    EXPECT_FALSE(voice.channel());
}

TEST_F(LDGameSceneOnlineTest, ThePopupSendsAChoiceButNeverAStaleOne)
{
    sitDown();
    game.push(moveMessage(101, {0, LDSquare::START_GRID}));
    advance(0.5F);

    openPopup();
    game.push(statusMessage(MY_ID, proto::CHOOSECHESS_END));
    EXPECT_FALSE(isShown("num_bar"));
    openPopup();
    // A move of another player's piece is enough to make the offered choice stale, so the bar
    // closes without a status.
    game.push(moveMessage(201, {1, LDSquare::START_GRID}));
    EXPECT_FALSE(isShown("num_bar"));

    openPopup();
    tap("num_6");
    const auto choice = game.last<proto::GameOperateRequest>();
    EXPECT_EQ(std::tuple(choice.chessid(), choice.choosenum(), choice.gridposition()), std::tuple(101, 6, 8));
}

TEST_F(LDGameSceneOnlineTest, EachSeatShowsItsOwnTurnAndCapture)
{
    sitDown(0, LDGAME_MODEL::QUICK);
    throwDie(MY_ID + 2, 6);
    EXPECT_EQ(node("seat_2/bg").scale(), (Vec2{-1, 1}));
    game.push(statusMessage(MY_ID + 2, proto::THROW_END));
    EXPECT_FALSE(isShown("throw_ring"));
    game.push(statusMessage(MY_ID + 2, proto::RETHROW_START));
    EXPECT_TRUE(isShown("seat_2/throw_ring"));
    EXPECT_FALSE(isShown("seat_2/btn_reset"));
    // The report concerns seat 2, so the robot must not appear for the own player.
    game.push(operateMessage(MY_ID + 2, proto::SYSTEM_TRUST));
    EXPECT_FALSE(isShown("robot"));

    game.push(captureMessage(MY_ID + 2, 101, {}));
    // The mark goes at the seat that captured, and stays at seat 0, whose piece was sent home.
    EXPECT_FALSE(isShown("no_entry_2"));
    EXPECT_TRUE(isShown("no_entry_0"));

    EXPECT_TRUE(isShown("seat_2/thrown_die"));
    game.push(statusMessage(MY_ID, proto::THROW_START));
    EXPECT_FALSE(isShown("thrown_die"));
    EXPECT_TRUE(isShown("seat_0/arrow"));

    tap("seat_3/head_3");
    EXPECT_EQ(all<GameUserInfoPanel>().size(), 1U);
}

TEST_F(LDGameSceneOnlineTest, NonsenseChangesNothingAndTheControlsKeepWorking)
{
    sitDown();
    for (const int value : {0, 99, -1})
        throwDie(MY_ID, value);
    for (const int idx : {MY_ID, -5}) {
        // Counting down sends the statuses in the reverse of their numbering, first for the own
        // player and then for an id that nobody has.
        for (int status = proto::PlayerTurnStatus_MAX; status >= 0; --status)
            game.push(statusMessage(idx, static_cast<proto::PlayerTurnStatus>(status)));
        game.push(operateMessage(idx, proto::RESET_THROW));
    }
    // One piece does not exist and the other belongs to another player; neither may be offered as
    // a choice.
    game.push(moveListMessage({{999, LD_NO_LINK, 0, 2, 6}, {201, LD_NO_LINK, 1, 2, 6}}));
    game.push(statusMessage(MY_ID + 1, proto::CHOOSECHESS_START));
    game.push(moveMessage(999, {0, 2}));
    // None of these is a square. INT_MAX is the extreme case, because adding to it would overflow.
    for (const LDSquare nowhere : {LDSquare{4, 2}, LDSquare{0, 50}, LDSquare{0, -7}, LDSquare{0, INT_MAX}})
        game.push(moveMessage(101, nowhere));
    auto failed = operateMessage(MY_ID, proto::SYSTEM_TRUST);
    // A refused request must not turn the automatic play on, so no robot is shown below.
    failed.set_result(proto::FAILED);
    game.push(failed);
    proto::QuitRoomResponse anotherLeft;
    // Another player's leaving must not take this one away from the table.
    anotherLeft.set_idx(MY_ID + 1);
    game.push(anotherLeft);
    // Three bytes that each announce a further one end in the middle of a number, so no message
    // can be parsed from them, whatever the command.
    for (int command = 0; command <= proto::Command_MAX; ++command)
        game.push(command, "\xff\xff\xff");
    say(MY_ID + 3, std::string(60'000, 'x'));
    advance(4);

    ASSERT_TRUE(sceneAs<LDGameSceneOnline>());
    EXPECT_FALSE(isShown("thrown_die"));
    EXPECT_FALSE(isShown("robot"));
    EXPECT_TRUE(node<LDChess>("chess_101").square().isYard());

    // Forgets the requests sent so far, so the count of 2 covers just the two taps that follow.
    game.clear();
    tap("seat_1/dice_bg");
    EXPECT_EQ(lastOperate(), proto::THROW);
    tapAt(visibleCentre());
    EXPECT_EQ(lastOperate(), proto::SYSTEM_TRUST_CANCEL);
    EXPECT_EQ(game.count<proto::GameOperateRequest>(), 2);

    game.push(proto::GameResultResponse());
    // A repeated result must not put a second panel over the first.
    game.push(proto::GameResultResponse());
    EXPECT_EQ(all<GameResultPanel>().size(), 1U);
}

TEST_F(LDGameSceneOnlineTest, TheResultTakesTheFirstTapWhateverIsOpenAtTheTable)
{
    const std::pair<const char*, std::vector<const char*>> openers[] = {
        {"rules", {"btn_setting", "btn_rules"}},
        {"own card", {"seat_0/head_0"}},
        {"another's card", {"seat_2/head_2"}},
        {"chat history", {"btn_chat"}},
        {"phrases", {"btn_express"}},
        {"menu", {"btn_setting"}},
    };
    for (const auto& [sheet, taps] : openers) {
        SCOPED_TRACE(sheet);
        run(make<Scene>()); // which ends the last table and its connection
        sitDown();
        for (const char* control : taps) {
            tap(control);
            advance(0.5F);
        }
        game.push(proto::GameResultResponse());
        advance(0.5F);
        // A single tap, since a sheet left open above the result would take it and keep the player
        // here.
        tap("backBtn");
        EXPECT_TRUE(sceneAs<HallScene>());
    }
}

} // namespace
