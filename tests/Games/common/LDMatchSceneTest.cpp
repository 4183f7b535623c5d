/*
 * Plays the hall and the game server to the Ludo match scene. After the ticket, a login answer and
 * a room name the players, and a colour draw then settles the seats. Most checks read the scene's
 * own player records before the table opens; the last test goes on to the table and looks at the
 * seats there.
 */
#include "Games/Ludo/online/LDMatchScene.h"

#include "Games/Ludo/online/LDGameSceneOnline.h"
#include "Games/Ludo/online/LDPlayerOnline.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Games/common/MatchTest.h"

namespace proto = ChessGame;
using testing::ElementsAre;

namespace {

class LDMatchSceneTest : public MatchTest {
protected:
    // Keeps a plain pointer to the running scene for players() and seats(). It owns nothing, so
    // both are to be called before the table replaces the match scene.
    void match()
    {
        scene_ = &run(LDMatchScene::createWithInfo(2500, LDGAME_NUM::FOUR, LDGAME_MODEL::QUICK, 0));
        hallStartsTheGame();
    }

    void answerLogin(proto::OperateResult result = proto::SUCCESS)
    {
        answerLoginWith<proto::LoginResponse>(result);
    }

    void listRoom(const std::vector<int>& ids)
    {
        auto room = roomOf<proto::QuickEnterRoomResponse>(ids);
        // The player's stored room type is compared with this later, so the room has to carry it.
        room.set_roomtype(proto::QUICK);
        game.push(room);
    }

    /// Gives the players the colours from 0 on, and one piece each.
    void drawColours(const std::vector<int>& ids)
    {
        proto::GamePlayerColorSelectResponse draw;
        for (const int id : ids) {
            // The size is read before the new entry is added, so the first player gets colour 0.
            const auto colour = static_cast<proto::ChessMapArea>(draw.pcolor_size());
            proto::PlayerColorSelect& choice = *draw.add_pcolor();
            choice.set_idx(id);
            choice.set_color(colour);
            choice.add_chess()->set_chessid(id);
        }
        game.push(draw);
    }

    const std::map<int, LD_PLAYER_INFO>& players() const { return scene_->players(); }

    /// In the order of the players' ids.
    std::vector<int> seats() const
    {
        std::vector<int> seats;
        // The map runs by ascending id, whatever the order of the room or the draw.
        for (const auto& [id, record] : players())
            seats.push_back(record.sitNum);
        return seats;
    }

private:
    const LDMatchScene* scene_ = nullptr;
};

TEST_F(LDMatchSceneTest, ThePlayersSitByColourRoundTheOwnOneWhoKeepsThePurse)
{
    match();
    EXPECT_THAT(game.url(), testing::EndsWith("tables.test:9100"));
    EXPECT_THAT(game.sentFrames(), ElementsAre(testing::HasSubstr("ticket")));

    answerLogin();
    listRoom({5, 6, 7, MY_ID});
    drawColours({5, MY_ID, 6, 7});

    // Seats are colours counted from the own one. The draw gives 5, MY_ID, 6 and 7 the colours 0
    // to 3, so 5 sits at (0 - 1 + 4) % 4 = 3, 6 at 1 and 7 at 2.
    EXPECT_THAT(seats(), ElementsAre(3, 1, 2, 0));
    EXPECT_EQ(players().at(MY_ID).money, 4321);
    EXPECT_EQ(players().at(6).chesses.at(0).chessId, 6);
    EXPECT_EQ(player().getRoomId(), ROOM_ID + 1);
    EXPECT_EQ(player().getRoomType(), proto::QUICK);
}

TEST_F(LDMatchSceneTest, TheFirstSoundDrawCountsAndLaterFramesWaitForTheTable)
{
    match();
    answerLogin();
    listRoom({5, MY_ID});
    // Three bytes that each announce a further one cannot be parsed as a message, so this draw
    // must not count as the first.
    game.push(proto::GAME_PLAYER_COLOR_SELECT, "\xFF\xFF\xFF");
    drawColours({5, 999, MY_ID});
    drawColours({MY_ID, 5});

    // The stranger 999 gets no record but still uses up colour 1. The own colour is therefore 2,
    // and 5 sits at (0 - 2 + 4) % 4 = 2; the second draw would have put 5 at seat 1.
    EXPECT_THAT(seats(), ElementsAre(2, 0));
    EXPECT_EQ(players().at(5).chesses.size(), 1U);

    std::vector<int> held;
    LDWSController::getInstance()->setOnRecvCallback(
        [&held](int cmd, const char*, int) { held.push_back(cmd); });
    // Setting the callback delivers what was held back: just the second draw, neither the broken
    // frame nor the one already used.
    EXPECT_THAT(held, ElementsAre(proto::GAME_PLAYER_COLOR_SELECT));
}

TEST_F(LDMatchSceneTest, WithoutAnOwnRecordTheOthersSitAtTheirColours)
{
    match();
    answerLogin(proto::FAILED);
    listRoom({5, 6});
    drawColours({MY_ID, 5, 6});

    EXPECT_THAT(seats(), ElementsAre(1, 2));
    advance(HAND_OVER);

    // The table opens all the same, with each of the others at the seat of its colour.
    ASSERT_TRUE(sceneAs<LDGameSceneOnline>());
    EXPECT_EQ(all<LDPlayerOnline>().size(), 2U);
    EXPECT_TRUE(isShown("seat_1/tray_1"));
    EXPECT_TRUE(isShown("seat_2/tray_2"));
}

} // namespace
