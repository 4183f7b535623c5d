/*
 * Checks what the hall's socket controller sends, through a fake server that records commands,
 * frames and decoded messages. Comparing the short debug string of a whole message also catches a
 * field that is set without need, which checks of single fields would miss.
 */
#include "Hall/utils/HallWSController.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/utils/Signatures.h"
#include "core/utils/TimeUtils.h"
#include "support/GameTest.h"

class HallWSControllerTest : public GameTest {
protected:
    HallWSController& connection = *HallWSController::getInstance();
};

TEST_F(HallWSControllerTest, ASecondLoginTakesTheFirstOnesPlaceAndIsSignedWhenItIsAskedFor)
{
    // Taken before the clock moves on: the request must bear the time of the login() call, though
    // a second passes before it is looked at.
    const std::string time = getTime();
    connection.login(77, "other");
    advance(1);

    EXPECT_EQ(hall.url(), "ws://127.0.0.1:9003");
    EXPECT_EQ(hall.connections(), 1);
    // Only one login goes out, and it is that of player 77.
    EXPECT_THAT(hall.sentCommands(), testing::ElementsAre(10));
    EXPECT_EQ(hall.last<LoginRequest>().ShortDebugString(),
              "command: LOGIN idx: 77 token: \"other\" time: \"" + time + "\" sign: \"" +
                  getWSSign(77, "other", time) + "\" did: \"\" pid: 2 version: \"1.1.7.4\" versionNum: 1");
}

TEST_F(HallWSControllerTest, MatchRequestsCarryOnlyTheModesOfTheirGame)
{
    connection.matchPlayer(500, LDGAME_NUM::FOUR, LDGAME_MODEL::QUICK, 0, LUDO_GAME_ID, 0);
    connection.matchPlayer(2000, DMGAME_NUM::TWO, DMGAME_MODEL::ALL_FIVE, 1, DOMINO_GAME_ID, 0, 1);
    // A fourth argument of 0 gives SPORTS_MODE and 1 gives PROP_MODE, but for Ludo alone: the
    // Domino request above also passes 1 and has no gameGroup. The models 3 here and 2 below have
    // no game type to send, so that field stays unset.
    connection.matchPlayer(500, LDGAME_NUM::TWO, LDGAME_MODEL{3}, 1, LUDO_GAME_ID, 0);
    connection.matchPlayer(500, DMGAME_NUM::TWO, DMGAME_MODEL{2}, 0, DOMINO_GAME_ID, 0, 1);

    const auto sent = hall.sent<MatchGameRequest>();
    EXPECT_EQ(sent.at(0).ShortDebugString(),
              "command: MATCH_GAME idx: 1234 gameId: 10019 gamePay: 500 playerNum: 4 "
              "isPrivate: 0 gameType: QUICK gameGroup: SPORTS_MODE isCanRePlay: 1");
    EXPECT_EQ(sent.at(1).ShortDebugString(),
              "command: MATCH_GAME idx: 1234 gameId: 10021 gamePay: 2000 playerNum: 2 "
              "isPrivate: 0 gameType: MASTER isCanRePlay: 1");
    EXPECT_EQ(sent.at(2).gamegroup(), PROP_MODE);
    EXPECT_FALSE(sent.at(2).has_gametype());
    EXPECT_FALSE(sent.at(3).has_gametype());
}

TEST_F(HallWSControllerTest, LobbyRequestsAreCompleteAndGoUnderTheirCommands)
{
    connection.getFriendList();
    connection.addFriend(8);
    connection.agreeAddFriend();
    connection.rejectFriend();
    connection.requestGoodsList();
    connection.updateUserInfo("", 0, "");
    connection.sendHeart();

    EXPECT_THAT(hall.sentCommands(), testing::ElementsAre(40, 43, 41, 44, 60, 1, 127));
    // The explicit length of 6 is needed because the frame contains zero bytes, at which the
    // literal would otherwise end.
    EXPECT_EQ(hall.sentFrames().front(), std::string("\x02\0\0\x28\x08\x28", 6));
    EXPECT_EQ(hall.last<AddFriendMsgRequest>().ShortDebugString(),
              "command: FRIEND_ADD_MSG fromidx: 1234 toidx: 8");
    // Agreeing and rejecting both carry the player's own id; neither call takes an argument.
    EXPECT_EQ(hall.last<AddFriendRequest>().idx(), MY_ID);
    EXPECT_EQ(hall.last<RejectFriendRequest>().idx(), MY_ID);
    EXPECT_TRUE(hall.last<PlayerInfoSetRequest>().has_faceurl());
}
