/*
 * Checks the shop from its goods list to the validated receipt. A tap on a pack asks the server
 * for an order, an accepted order opens the store with the pack's product id, and the finished
 * purchase is sent for validation with the order number and the purchase token. The test answers
 * each stage by hand, which lets it swap, delay or drop answers. Much of it concerns pairing: a
 * receipt does not name its order, so the shop has to find the right one.
 */
#include "Hall/shop/ShopView.h"

#include "Hall/lobby/HallScene.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/NotificationNames.h"
#include "support/FakeActivity.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr const char* ORDER = "Order/AddUnPayOrder";
constexpr const char* VALIDATION = "Order/GooglePayValidateByNewPlate";

class ShopTest : public GameTest {
protected:
    /// The bridge finds the activity once, as the game starts.
    ShopTest() { restart(); }

    /// Seven packs of coins, then a prop and one pack of diamonds.
    void openShop(const char* button = "btn_shop")
    {
        GoodsListResponse list;
        for (int id = 1; id <= 9; ++id) {
            Goods& goods = *list.add_goods();
            goods.set_id(id);
            goods.set_androidid("pack" + std::to_string(id));
            goods.set_name("A&B");
            // Ids 1 to 7 are coins, 8 is the prop and 9 the diamonds. Amounts and prices follow
            // from the id, so id 9 has 9 * 1234 = 11106 pieces at 9 * 499 = 4491.
            goods.set_type(id <= 7 ? COIN : id == 8 ? PROP : JEWEL);
            goods.set_num(id * 1234);
            goods.set_price(id * 499);
        }
        GoodsTag& badge = *list.add_goodstag();
        badge.set_id(9);
        badge.set_type(static_cast<GoodsTagType>(4));

        run(HallScene::create());
        tap(button);
        hall.push(list);
        advance(0.2F);
    }

    // Counts across rows of three from 0: index 4 is the second item of the second row. It looks
    // only at the coin tab.
    Node& item(int index) { return *node("ScrollView_0").children().at(index / 3)->children().at(index % 3); }
    void buy(int index) { tap(item(index).descendant("buybtn")); }
    static std::string accepted(const std::string& number)
    {
        return R"({"resultCode":200,"data":")" + number + "\"}";
    }

    FakeActivity activity;
};

TEST_F(ShopTest, EachTabShowsItsOwnGoodsInRowsOfThree)
{
    openShop("diamond/btn_add");
    EXPECT_FALSE(isShown("ScrollView_0"));
    // The diamond tab has one row with one item. Its 11106 pieces read as 11.1K.
    EXPECT_EQ(node("ScrollView_1").children().at(0)->children().size(), 1U);
    EXPECT_EQ(textOf("coinnum"), "11.1K");
    EXPECT_EQ(textOf("bg_zk/title"), "Best");

    tap("coinBtn");
    // An empty list must leave the goods as they are; the checks below still find every row.
    all<ShopView>().at(0)->loadShopCoinData({});
    EXPECT_FALSE(isShown("ScrollView_1"));
    EXPECT_FALSE(isShown("bg_zk"));
    // Prices come in hundredths: 499 reads as 4.99USD.
    EXPECT_EQ(textOf("buybtn/title"), "4.99USD");
    EXPECT_EQ(node<ScrollView>("ScrollView_0").innerSize().height, 939);
    // Seven coin packs and the prop make eight items, hence rows of 3, 3 and 2.
    EXPECT_EQ(node("ScrollView_0").children().size(), 3U);
    EXPECT_EQ(item(4).position().x, 226);
    EXPECT_EQ(item(4).parent()->position().y, 323);
    const auto pictureOf = [&](int index) {
        return item(index).descendant<ImageView>("shoptype").picture().texture;
    };
    // Index 5 is the sixth pack, the last of these with a numbered picture; the seventh takes the
    // general one.
    EXPECT_EQ(pictureOf(5), Texture::load("Hall/ui/shopItem/shop_item_jb_6.png"));
    EXPECT_EQ(pictureOf(6), Texture::load("Hall/ui/shopItem/shop_item_other.png"));
}

TEST_F(ShopTest, APurchaseIsValidatedOnceEvenAfterTheShopCloses)
{
    openShop("diamond/btn_add");
    tap("buybtn");
    const auto& fields = api.last(ORDER).fields;
    // Skips the token, time and signature that lead the fields. Count and amount go out as raw
    // numbers, not in the shortened form on screen.
    EXPECT_THAT(std::vector(fields.begin() + 3, fields.end()),
                ElementsAre(Pair("productId", "9"), Pair("productName", "A&B"), Pair("productType", "2"),
                            Pair("count", "11106"), Pair("amount", "4491"), Pair("spentType", "1"),
                            Pair("payType", "2"), Pair("thirdPartyId", "pack9")));
    api.answer(ORDER, accepted("A17"));
    tap("closeBtn");
    EXPECT_THAT(all<ShopView>(), IsEmpty());

    // The receipt comes when the shop is already gone and must still be validated. The
    // notification then repeats the same receipt, which must not lead to a second validation.
    activity.completePurchase();
    postNotification(notifications::PAY_RESULT, Value::dictionary({{"payReceipt", "test-purchase-pack9-1"}}));
    EXPECT_EQ(api.count(VALIDATION), 1);
    EXPECT_EQ(api.last(VALIDATION).field("orderNo"), "A17");
    EXPECT_EQ(api.last(VALIDATION).field("purchaseToken"), "test-purchase-pack9-1");
}

TEST_F(ShopTest, TwoQuickTapsBuyTheSecondPackUnderItsOwnOrder)
{
    openShop();
    buy(0);
    buy(1);
    // The later order is answered first and opens the store; the answer to the earlier tap is then
    // ignored. The newest tap counts, whatever the order of the answers.
    api.answerLast(ORDER, accepted("second"));
    api.answer(ORDER, accepted("first"));

    ASSERT_THAT(activity.purchases, ElementsAre("pack2"));
    activity.completePurchase();
    EXPECT_EQ(api.last(VALIDATION).field("orderNo"), "second");

    // The same when the answers come in the order of the taps.
    buy(2);
    buy(3);
    api.answer(ORDER, accepted("third"));
    api.answer(ORDER, accepted("fourth"));
    ASSERT_THAT(activity.purchases, ElementsAre("pack4"));
    activity.completePurchase();
    EXPECT_EQ(api.last(VALIDATION).field("orderNo"), "fourth");
}

TEST_F(ShopTest, ATapWhileTheStoreIsOpeningBuysNothingMore)
{
    openShop();
    buy(0);
    api.answer(ORDER, accepted("first"));
    // The store is already opening for pack1, so neither this tap nor the answer after it may
    // start another purchase.
    buy(1);
    api.answer(ORDER, accepted("second"));

    ASSERT_THAT(activity.purchases, ElementsAre("pack1"));
    activity.completePurchase();
    EXPECT_EQ(api.last(VALIDATION).field("orderNo"), "first");

    buy(2);
    api.answer(ORDER, accepted("third"));
    // Completing a purchase takes it off the fake's list, so pack3 stands alone and shows that the
    // shop accepts taps again.
    EXPECT_THAT(activity.purchases, ElementsAre("pack3"));
}

TEST_F(ShopTest, AReceiptThatComesAfterTheNextPurchaseBeganStillFindsItsOrder)
{
    const auto offered = [this] {
        return api.last(VALIDATION).field("orderNo") + ' ' + api.last(VALIDATION).field("purchaseToken");
    };
    openShop();
    buy(0);
    api.answer(ORDER, accepted("slow"));
    // After this wait the shop lets another purchase begin, though the first has brought no
    // receipt.
    advance(3);
    buy(1);
    api.answer(ORDER, accepted("next"));

    activity.completePurchase();
    // The receipt of pack1 is offered to the newest order first, which is "next". This refusal
    // makes the shop try the older "slow", and the acceptance below settles that one.
    api.answer(VALIDATION, R"({"resultCode":500})");
    EXPECT_EQ(offered(), "slow test-purchase-pack1-1");
    api.answer(VALIDATION, R"({"resultCode":200})");

    activity.completePurchase();
    EXPECT_EQ(offered(), "next test-purchase-pack2-2");
    api.answer(VALIDATION, R"({"resultCode":500})");
    // The three are pack1 for "next", pack1 for "slow" and pack2 for "next". With "slow" settled,
    // the last refusal leaves no order to try.
    EXPECT_EQ(api.count(VALIDATION), 3) << "a settled order is not offered again";
}

TEST_F(ShopTest, ACancelledPurchaseDoesNotTakeTheNextReceipt)
{
    openShop();
    buy(0);
    api.answer(ORDER, accepted("cancelled"));
    // The purchase vanishes without any word to the game, so its order stays open beside the next
    // one.
    activity.purchases.clear();
    advance(3);

    buy(1);
    api.answer(ORDER, accepted("paid"));
    activity.completePurchase();
    EXPECT_EQ(api.count(VALIDATION), 1);
    EXPECT_EQ(api.last(VALIDATION).field("orderNo"), "paid");
}

TEST_F(ShopTest, OnlyAnAcceptedOrderWithANumberReachesTheStore)
{
    openShop();
    for (const char* body :
         {R"({"resultCode":500,"data":"A17"})", R"({"resultCode":200})", R"({"resultCode":200,"data":17})",
          R"({"resultCode":200,"data":""})", "<html>"}) {
        // That each pass can tap again shows that a refused order does not block the button.
        buy(0);
        api.answer(ORDER, body);
    }
    buy(0);
    tap("closeBtn");
    api.answer(ORDER, accepted("late"));
    EXPECT_THAT(activity.purchases, IsEmpty());
}

} // namespace
