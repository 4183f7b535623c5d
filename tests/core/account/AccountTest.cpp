/*
 * Checks what the stored account keeps over a restart and which badge a goods number gets.
 */
#include "core/account/ShopInfo.h"
#include "support/GameTest.h"

using AccountTest = FirstRunTest;

TEST_F(AccountTest, CredentialsOutliveTheProcessAndALogoutKeepsTheId)
{
    EXPECT_EQ(player().getIdx(), 0);
    EXPECT_FALSE(player().getIsGuest());
    EXPECT_EQ(player().getSitNum(), -1);

    player().setInfo(1234, "secret");
    player().setIsGuest(true);
    // Leaves the number that getIdx returns alone: it is still 1234 below.
    player().setId(99);
    restart();
    EXPECT_EQ(player().getIdx(), 1234);
    EXPECT_EQ(player().getToken(), "secret");
    EXPECT_TRUE(player().getIsGuest());

    player().removeToken();
    // Shows that the removal itself is stored, not just made in memory.
    restart();
    EXPECT_EQ(player().getIdx(), 1234);
    EXPECT_EQ(player().getToken(), "");
}

TEST_F(AccountTest, TheFirstBadgeOfAGoodsWins)
{
    // Two entries for goods 7: the first gives 2. Goods 8 has none and gives 0.
    ShopInfo::getInstance()->setShopGoodsTypeVec({{7, 2}, {7, 5}});

    EXPECT_EQ(ShopInfo::getInstance()->getShopTypeMes(7), 2);
    EXPECT_EQ(ShopInfo::getInstance()->getShopTypeMes(8), 0);
}
