/*
 * Plays the hall and the game server to the domino match scene until the online table opens. The
 * hall's ticket comes first, then the login answer and the room from the game server, and then the
 * clock is moved on. The seats are read back from the table itself.
 */
#include "Games/Domino/scenes/DMMatchScene.h"

#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Domino/table/DMGameLayer.h"
#include "Games/Domino/utils/DMPlayerManager.h"
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"
#include "Games/common/MatchTest.h"

namespace proto = ClientDomino;
using testing::ElementsAre;

namespace {

class DMMatchSceneTest : public MatchTest {
protected:
    void match(DMGAME_NUM num)
    {
        run(DMMatchScene::createWithInfo(2000, num, DMGAME_MODEL::DREW_GAME, 0));
        hallStartsTheGame();
    }

    void answerLogin(proto::OperateResult result = proto::SUCCESS)
    {
        answerLoginWith<proto::LoginResponse>(result);
    }

    void listRoom(const std::vector<int>& ids) { game.push(roomOf<proto::QuickEnterRoomResponse>(ids)); }

    // An id without a seat gives -1, so a missing player shows as a mismatch and not as a null
    // access.
    std::vector<int> seatsOf(const std::vector<int>& ids) const
    {
        std::vector<int> seats;
        for (const int id : ids) {
            const DMPlayerOnline* seat = sceneAs<DMGameSceneOnLine>()->table().seatOf(id);
            seats.push_back(seat ? seat->getSitNum() : -1);
        }
        return seats;
    }
};

TEST_F(DMMatchSceneTest, FourPlayersSitRoundTheOwnOneInTheOrderOfTheRoom)
{
    match(DMGAME_NUM::FOUR);
    EXPECT_THAT(game.url(), testing::EndsWith("tables.test:9100"));
    EXPECT_THAT(game.sentFrames(), ElementsAre(testing::HasSubstr("ticket")));

    answerLogin();
    listRoom({5, 6, MY_ID, 7});
    advance(1.9F);
    EXPECT_TRUE(sceneAs<DMMatchScene>());
    advance(HAND_OVER);

    ASSERT_TRUE(sceneAs<DMGameSceneOnLine>());
    // Seats count on from the own place in the room. That is index 2 of 4, so index 3 gets seat 1,
    // index 0 gets (0 - 2 + 4) % 4 = 2, and index 1 gets 3.
    EXPECT_THAT(seatsOf({5, 6, MY_ID, 7}), ElementsAre(2, 3, 0, 1));
    EXPECT_EQ(player().getRoomId(), ROOM_ID + 1);
    EXPECT_EQ(DMPlayerManager::getInstance()->getPlayerMessage(MY_ID)->getMyInfo().money, 4321);
}

TEST_F(DMMatchSceneTest, ARoomCountsOnlyAfterALoginAndARepeatedLoginSeatsNobodyTwice)
{
    match(DMGAME_NUM::TWO);
    answerLogin(proto::FAILED);
    listRoom({9, MY_ID});
    advance(HAND_OVER);
    ASSERT_TRUE(sceneAs<DMMatchScene>());

    answerLogin();
    answerLogin();
    listRoom({5, MY_ID});
    advance(HAND_OVER);

    ASSERT_TRUE(sceneAs<DMGameSceneOnLine>());
    // With two at the table the other player gets seat 2, not 1, wherever the room lists them.
    EXPECT_THAT(seatsOf({MY_ID, 5}), ElementsAre(0, 2));
    EXPECT_EQ(all<DMPlayerOnline>().size(), 2U);
}

} // namespace
