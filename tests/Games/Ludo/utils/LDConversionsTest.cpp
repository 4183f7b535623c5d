/*
 * Converts protobuf messages written as text into the game's own structs and compares the fields.
 * The values are chosen so that two fields swapped in the conversion would show.
 */
#include "Games/Ludo/utils/LDConversions.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value; a text
// that fails to parse still marks the test as failed.
template <class Message>
Message messageOf(const std::string& text)
{
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
    return message;
}

TEST(LDConversionsTest, EveryFieldOfAPlayerAndOfAPieceLandsInItsOwnPlace)
{
    const LD_PLAYER_INFO player = toPlayerInfo(messageOf<ChessGame::PlayerShowInfo>(R"(
        fPlayerInfo {
            idx: 1 faceId: 2 nikeName: "Omar" faceUrl: "face" placeId: 3 ftype: 4 country: 5 level: 6
            viplevel: 7 winCount: 8 totalCount: 9
        }
        sitNum: 10 isSignUp: 2 winIndex: 11 isFighted: -1 diceNum: [6, 3] buff: SWOON
        reThrowNum: 12 reThrowCost: 13)"));
    // The numbers 1 to 13 are all different, so each can match in one place only.
    EXPECT_THAT(std::tie(player.idx, player.faceId, player.nikeName, player.faceUrl, player.placeId,
                         player.ftype, player.country, player.level, player.viplevel, player.winCount,
                         player.totalCount, player.sitNum, player.winIndex, player.reThrowNum,
                         player.reThrowCost),
                FieldsAre(1, 2, "Omar", "face", 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13));
    // The message carries flags as integers, and both 2 and -1 must become true. isLeft and
    // isInSysTrust are not in the text and come out false; the dice keep their order.
    EXPECT_THAT(std::tie(player.isSignUp, player.isLeft, player.isFighted, player.isInSysTrust,
                         player.diceNum, player.buff, player.chesses),
                FieldsAre(true, false, true, false, ElementsAre(6, 3), ElementsAre(4), IsEmpty()));

    // Colour and area differ, 2 for BLUE and 3 for GREEN, to tell them apart. The text names no
    // link, which must become LD_NO_LINK.
    EXPECT_EQ(toChessInfo(messageOf<ChessGame::ChessData>(
                  "chessId: 301 color: BLUE area: GREEN gridPosition: 7 isWin: 2 buff: SHIELD chessSkin: 5")),
              (LD_CHESS_INFO{301, 2, 3, 7, LD_NO_LINK, false, true, {1}, 5}));
}

} // namespace
