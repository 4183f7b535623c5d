#include "Hall/utils/HallConversions.h"
#include "Hall/utils/protobuf/GameHall.pb.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

TEST(HallConversionsTest, EveryFieldOfALoginAnswerLandsInItsOwnPlace)
{
    LoginResponse response;
    EXPECT_EQ(toPlayerInfo(response), HallPlayerInfo());

    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
        money: 5000000000 gold: 2 vipexp: 3 exp: 4 isRecharged: true unreadFmsg: 5
        playerShowInfo {
            idx: 6 faceId: 7 nikeName: "Omar" faceUrl: "face" placeId: -1 ftype: 8 country: 9 level: 10 viplevel: 11
            winRate { gameId: 10021 winNum: 1 totalNum: 3 }
            winRate { gameId: 10019 winNum: 7 totalNum: 20 }
        })",
                                                              response.mutable_info()));

    const HallPlayerInfo expected{
        5'000'000'000, 2,      3,  4, true, 5,  6,  7,
        "Omar",        "face", -1, 8, 9,    10, 11, {{10021, 1, 3}, {10019, 7, 20}}};
    EXPECT_EQ(toPlayerInfo(response), expected);
}
