/*
 * Checks the conversions from protobuf messages to the hall's own structures. Neighbouring fields
 * get different values, so two that were swapped would show up in the comparison.
 */
#include "Hall/utils/HallConversions.h"
#include "Hall/utils/protobuf/GameHall.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

TEST(HallConversionsTest, EveryFieldOfALoginAnswerLandsInItsOwnPlace)
{
    LoginResponse response;
    // An empty message must give the same as a default-constructed structure.
    EXPECT_EQ(toPlayerInfo(response), HallPlayerInfo());

    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
        money: 5000000000 gold: 2 vipexp: 3 exp: 4 isRecharged: true unreadFmsg: 5
        playerShowInfo {
            idx: 6 faceId: 7 nikeName: "Omar" faceUrl: "face" placeId: -1 ftype: 8 country: 9 level: 10 viplevel: 11
            winRate { gameId: 10021 winNum: 1 totalNum: 3 }
            winRate { gameId: 10019 winNum: 7 totalNum: 20 }
        })",
                                                              response.mutable_info()));

    // The money exceeds 32 bits, so a narrower type on the way would lose it. The two win rates
    // keep their order from the message.
    const HallPlayerInfo expected{
        5'000'000'000, 2,      3,  4, true, 5,  6,  7,
        "Omar",        "face", -1, 8, 9,    10, 11, {{10021, 1, 3}, {10019, 7, 20}}};
    EXPECT_EQ(toPlayerInfo(response), expected);
}

TEST(HallConversionsTest, EveryFieldOfAGoodsLandsInItsOwnPlace)
{
    GoodsListResponse response;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(
        id: 3 androidId: "play" iosId: "other" name: "Chest" type: JEWEL num: 4 SpentType: SPENT_MONEY price: 5
        levelNeed: 6 effectiveTime: 7 expireTime: 8000000000 Sort: 10 firstChargeValue: 11)",
                                                              response.add_goods()));

    // FieldsAre needs one matcher for each member, so adding a member to the structure stops this
    // from compiling. JEWEL arrives as 2 and SPENT_MONEY as 9.
    EXPECT_THAT(toShopGoods(response),
                testing::ElementsAre(testing::FieldsAre(3, "play", "other", "Chest", 2, 4, 9, 5, 6, 7,
                                                        8'000'000'000, 10, 11)));
}
