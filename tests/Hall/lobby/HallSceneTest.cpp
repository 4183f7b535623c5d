/*
 * Runs the hall scene against a played hall server, web interface, store and sound, and checks
 * what it shows, sends and keeps. Entering the hall already sends requests, such as the one for
 * the friend list, and taps send more; the tests push the answers when they choose. Player, shop
 * data and stored values outlast a single scene, so several tests enter the hall twice to see what
 * carries over.
 */
#include "Hall/lobby/HallScene.h"

#include "Hall/shop/ShopView.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/NotificationNames.h"
#include "storage/KeyValueStore.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* SIGN_IN_CHECK = "SignIn/IsShowSignInModuleByNewPlate";
constexpr const char* REWARD_TIME = "SundryInfo/DayRewardReceivedLastestTime";

class HallSceneTest : public GameTest {
protected:
    void enterHall() { run(HallScene::create()); }

    // Starts from the standard profile, so only the two amounts differ from it. The tests call it
    // before entering the hall, which then shows these amounts.
    static void own(std::int64_t coins, std::int64_t diamonds)
    {
        HallPlayerInfo profile = myProfile();
        profile.money = coins;
        profile.gold = diamonds;
        player().setPlayerInfo(profile);
    }
};

TEST_F(HallSceneTest, AmountsAreShownInWholeThousands)
{
    // Thousands are cut and not rounded, so 1999 is "1K". Below 1000, negative amounts included,
    // the number stands in full. The last amount does not fit in 32 bits.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"}, {1000, "1K"}, {1999, "1K"}, {-5000, "-5000"}, {9'876'543'210, "9876543K"}};
    for (const auto& [amount, text] : cases) {
        own(amount, 7);
        enterHall();
        EXPECT_EQ(textOf("coin/lbl_num"), text);
        EXPECT_EQ(textOf("diamond/lbl_num"), "7");
    }
}

TEST_F(HallSceneTest, TheMusicPlaysForAsLongAsThePlayerIsInTheHall)
{
    enterHall();
    EXPECT_EQ(audio.music, "Sounds/bgm_hall.mp3");
    EXPECT_TRUE(audio.isMusicLooped);

    // Any other scene will do: it is leaving the hall that stops the music.
    run(make<Scene>());
    EXPECT_EQ(audio.music, "");
}

TEST_F(HallSceneTest, TheSignInIsAskedAboutOnceADay)
{
    // The clock stands at 3 September 2024, and the parts are compared as numbers, so leading
    // zeros do not matter. Text with too few or too many parts, with letters, or with a year too
    // big for an int counts as another day and leads to a request.
    const std::pair<const char*, int> cases[] = {
        {"2024_9_3", 0}, {"2024_09_03", 0}, {"", 1},      {"2024_9_2", 1},  {"2023_9_3", 1},
        {"2024_9", 1},   {"2024_9_3_1", 1}, {"a_b_c", 1}, {"2024_9_3x", 1}, {"99999999999_9_3", 1}};
    for (const auto& [stored, requests] : cases) {
        api.clear();
        store().setString("key_sign", stored);
        enterHall();
        // The first visit stores the date, so the second must not ask again; that is why the
        // counts stop at 1.
        enterHall();
        EXPECT_EQ(api.count(SIGN_IN_CHECK), requests) << stored;
    }
    EXPECT_EQ(store().getString("key_sign"), "2024_9_3");
    EXPECT_THAT(api.last(SIGN_IN_CHECK).fieldNames(), ElementsAre("token", "timeSpan", "sign"));
}

TEST_F(HallSceneTest, AChosenTabTakesNoTapUntilAnotherHasBeenChosen)
{
    enterHall();
    tap("tab_events");
    // The tab is already chosen, so this tap must not ask for the reward time again. Going to
    // another tab and back does, which makes the count 2.
    tap("tab_events");
    EXPECT_EQ(api.count(REWARD_TIME), 1);
    EXPECT_TRUE(isShown("tab_events/effect"));
    EXPECT_FALSE(isShown("tab_games/effect"));

    tap("tab_games");
    tap("tab_events");
    EXPECT_EQ(api.count(REWARD_TIME), 2);
}

TEST_F(HallSceneTest, TheGoodsAreAskedForOnlyWhileNoneAreKnown)
{
    enterHall();
    tap("diamond/btn_add");
    EXPECT_EQ(hall.count<GoodsListRequest>(), 1);

    // The answer fills the shared shop data, goods and tags separately.
    GoodsListResponse list;
    list.add_goods()->set_id(4);
    auto& badge = *list.add_goodstag();
    badge.set_id(4);
    hall.push(list);
    EXPECT_EQ(ShopInfo::getInstance()->getShopListVec().at(0).id, 4);
    EXPECT_EQ(ShopInfo::getInstance()->getShopGoodsTypeVec().at(0).id, 4);

    // The new hall finds the goods in the shared data, so the count stays at the one request from
    // before.
    enterHall();
    tap("btn_shop");
    EXPECT_EQ(hall.count<GoodsListRequest>(), 1);
}

TEST_F(HallSceneTest, TapsWhileTheCatalogueIsOnItsWayOpenOneShop)
{
    enterHall();
    tap("btn_shop");
    tap("diamond/btn_add");
    GoodsListResponse list;
    list.add_goods()->set_id(4);
    // Answers as many requests as were sent, so the test holds whether the second tap asks again
    // or not. More than one shop would come from handling an answer or a tap twice.
    for (int answers = 0; answers < hall.count<GoodsListRequest>(); ++answers)
        hall.push(list);
    advance(0.2F);

    EXPECT_EQ(all<ShopView>().size(), 1U);
}

TEST_F(HallSceneTest, TheFriendListIsAskedForAndPassedOnEvenWhenEmpty)
{
    std::vector<Value> lists;
    // Declared after the list it writes to, so it is destroyed first and never refers to a list
    // that is gone.
    const Subscription listener(notifications::FRIEND_LIST,
                                [&](Value& friends) { lists.push_back(friends); });
    enterHall();
    EXPECT_EQ(hall.count<FriendListRequest>(), 1);

    FriendListResponse response;
    // An empty answer must still be passed on, as an empty array and not as silence.
    hall.push(response);
    // Place 0 still counts as online, while -1 means offline. The ids become 50 and 49, which
    // tells the two entries apart.
    for (const int place : {0, -1}) {
        PlayerShowInfo& entry = *response.add_playerlist();
        entry.set_idx(50 + place);
        entry.set_nikename("Omar");
        entry.set_faceurl("omar.png");
        entry.set_placeid(place);
    }
    hall.push(response);

    const auto omar = [](int idx, bool isOnline) {
        // What is passed on under "placeId" is a yes or no, not the number the server sent.
        return Value::dictionary(
            {{"idx", idx}, {"nickname", "Omar"}, {"faceUrl", "omar.png"}, {"placeId", isOnline}});
    };
    EXPECT_THAT(lists,
                ElementsAre(Value(Value::Array{}), Value(Value::Array{omar(50, true), omar(49, false)})));
}

TEST_F(HallSceneTest, AProfileEditChangesNamePictureAndCountryOnlyWhenAccepted)
{
    enterHall();
    PlayerInfoSetResponse response;
    // A reference into the response, so the refused and the accepted answer carry the same edit
    // and differ in their result alone.
    PlayerShowInfo& edited = *response.mutable_player()->mutable_playershowinfo();
    edited.set_nikename("Noor");
    edited.set_faceurl("https://faces.example/noor.png");
    edited.set_country(64);

    response.set_result(FAILED);
    hall.push(response);
    EXPECT_EQ(player().getPlayerInfo(), myProfile());
    EXPECT_THAT(shownTexts(), Contains("修改个人信息失败"));

    response.set_result(SUCCESS);
    hall.push(response);
    // Built from the old profile, so the comparison also fails if a field outside these three
    // changes.
    HallPlayerInfo expected = myProfile();
    expected.nikeName = "Noor";
    expected.faceUrl = edited.faceurl();
    expected.country = 64;
    EXPECT_EQ(player().getPlayerInfo(), expected);
    // One request in all: the refused edit must not have fetched its picture.
    EXPECT_EQ(api.count("noor.png"), 1);
}

TEST_F(HallSceneTest, ALoginFromTheSettingsBringsTheOtherAccountsProfile)
{
    enterHall();
    postNotification(notifications::SETTING_LOGIN, Value::dictionary({{"userId", 9}, {"token", "t9"}}));
    // Gives the scene a frame to connect and send the login with the new token.
    step();
    EXPECT_EQ(hall.connections(), 1);
    EXPECT_EQ(hall.last<LoginRequest>().token(), "t9");

    LoginResponse response;
    response.mutable_info()->set_money(7000);
    response.mutable_info()->set_gold(3);
    response.mutable_info()->mutable_playershowinfo()->set_faceurl("https://faces.example/other.png");
    response.set_result(FAILED);
    hall.push(response);
    // These bytes cannot be parsed as a message. Like the refusal before them, they must leave the
    // old profile in place.
    hall.push(LOGIN, "\xFF\xFF\xFF");
    EXPECT_EQ(player().getPlayerInfo(), myProfile());

    response.set_result(SUCCESS);
    hall.push(response);
    // The new account's 7000 coins show at once, without entering the hall again.
    EXPECT_EQ(textOf("coin/lbl_num"), "7K");
    EXPECT_EQ(textOf("diamond/lbl_num"), "3");
    EXPECT_EQ(api.count("other.png"), 1);
}

TEST_F(HallSceneTest, NothingReachesAHallThatHasGoneAndMessagesWaitForTheNext)
{
    enterHall();
    // Together with the request made on entering, this leaves two web answers outstanding when the
    // hall goes.
    tap("tab_events");
    run(make<Scene>());
    step();

    api.answer(SIGN_IN_CHECK, R"({"resultCode":200,"data":true})");
    api.answer(REWARD_TIME, R"({"resultCode":200,"data":{"lastReceivedTimeSpan":1}})");
    PlayerInfoSetResponse refusal;
    refusal.set_result(FAILED);
    // No scene handles this message now, so it is held back. The next hall receives it on
    // entering, unlike the two web answers, which go nowhere.
    hall.push(refusal);
    EXPECT_THAT(shownTexts(), IsEmpty());

    enterHall();
    EXPECT_THAT(shownTexts(), Contains("修改个人信息失败"));
}

TEST_F(HallSceneTest, EveryControlIsWithinReachOnEveryScreenInBothLanguages)
{
    for (const std::string language : {"english", "arabic"}) {
        if (language == "arabic") {
            // Arabic stays on for the rest of the test, so English has to come first. The large
            // amounts make the widest texts.
            useArabic();
            own(9'876'543'210, 9'876'543'210);
        }
        for (const ScreenShape& shape : ALL_SCREENS) {
            setScreen(shape);
            enterHall();
            screenshot("hall_" + language + "_" + shape.name);

            for (const char* name :
                 {"head_bg", "coin/btn_add", "diamond/btn_add", "btn_shop", "btn_setting", "btn_ld_2ren",
                  "btn_ld_4ren", "btn_ld_local", "btn_ld_private", "btn_dm_2ren", "btn_dm_4ren",
                  "btn_dm_private", "tab_events", "tab_friends"}) {
                const Rect box = node(name).worldBounds();
                EXPECT_TRUE(isReachable(node(name))) << name << " on " << shape.name;
                // Only the height is compared: a control may not be cut off at the top or bottom
                // of the safe area by more than a tenth of a unit.
                EXPECT_NEAR(box.intersection(safeArea()).height, box.height, 0.1)
                    << name << " on " << shape.name;
            }
            // The same number of texts in both languages on every shape shows that none is dropped
            // for lack of room.
            EXPECT_EQ(shownTexts().size(), 14U);
        }
    }
    EXPECT_EQ(textOf("ludo/title"), "لودو");
}

} // namespace
