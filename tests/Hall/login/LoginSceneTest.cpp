/*
 * Runs the login scene with scripted answers from the web API and the hall server. A login takes
 * two stages: the API's answer supplies an id and a token, which are stored, and the hall server
 * then gets them in a LoginRequest whose success opens the hall. With a whole account in storage
 * the first stage is skipped. Tests hold back, spoil or delay an answer at either stage and check
 * the spinner, the buttons and the stored account.
 */
#include "Hall/login/LoginScene.h"

#include "Hall/lobby/HallScene.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/NotificationNames.h"
#include "storage/Files.h"
#include "support/FakeActivity.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr const char* VISITOR = "AccountRelation/VisitorLogin";
constexpr const char* FACEBOOK = "AccountRelation/LoginByFacebook";
constexpr const char* GAME_LIST = "SundryInfo/GetGameListAndroid";
constexpr const char* PERCENTAGES = "SundryInfo/SettlementPercentInfo";
constexpr const char* VISITOR_77 = R"({"resultCode":200,"data":{"id":77,"token":"t77","loginType":0}})";

class LoginSceneTest : public FirstRunTest {
protected:
    void reachTheChoice()
    {
        run(LoginScene::create());
        // A resultCode of 301 makes the scene offer its login buttons instead of logging the
        // visitor in.
        api.answer(VISITOR, R"({"resultCode":301})");
    }

    void answerHallLogin(OperateResult result)
    {
        // The login has to reach the hall server before its answer is pushed, and that takes a
        // step after the API's answer.
        step();
        LoginResponse response;
        response.set_result(result);
        response.mutable_info()->set_money(4200);
        hall.push(response);
    }

    FakeActivity activity;
};

TEST_F(LoginSceneTest, ANewPlayerIsLoggedInAsAVisitorAndReachesTheHall)
{
    run(LoginScene::create());
    EXPECT_THAT(api.last(VISITOR).fields,
                ElementsAre(Pair("deviceId", "test-device"), Pair("deviceType", "2"),
                            Pair("downloadChaneId", "1"), Pair("language", "0")));
    EXPECT_FALSE(isShown("btn_fb_login") || isShown("btn_ph_login") || isShown("cb_agree"));

    api.answer(VISITOR, VISITOR_77);
    step();
    EXPECT_TRUE(player().getIsGuest());
    EXPECT_EQ(hall.last<LoginRequest>().idx(), 77);
    EXPECT_EQ(hall.last<LoginRequest>().token(), "t77");

    hall.push(FriendListResponse());
    EXPECT_TRUE(isShown("spinner")) << "only the login's answer counts";

    answerHallLogin(SUCCESS);
    advance(1.1F);
    ASSERT_TRUE(sceneAs<HallScene>());
    // The amount is cut and not rounded to thousands: 4200 shows as 4K.
    EXPECT_EQ(textOf("coin/lbl_num"), "4K");
}

TEST_F(LoginSceneTest, TheSettlementAnswersAreKeptAsTheyComeEvenInTheHall)
{
    run(LoginScene::create());
    api.answer(VISITOR, VISITOR_77);
    EXPECT_THAT(api.last(GAME_LIST).fields, ElementsAre(Pair("version", "1.1.7.4")));
    EXPECT_EQ(api.last(PERCENTAGES).field("token"), "t77");
    answerHallLogin(SUCCESS);
    advance(1.1F);
    ASSERT_TRUE(sceneAs<HallScene>());

    // These answers come once the hall has replaced the login scene, so storing them must not
    // depend on that scene. Neither text is JSON, which shows that they are written unparsed.
    api.answer(GAME_LIST, "games");
    api.answer(PERCENTAGES, "ranks");

    EXPECT_EQ(readWritableFile("settlement2.txt"), "games");
    EXPECT_EQ(readWritableFile("settlement1.txt"), "ranks");
}

TEST_F(LoginSceneTest, AStoredAccountGoesStraightToTheHallServerAfterASecond)
{
    player().setInfo(5, "t5");
    run(LoginScene::create());

    // The two waits bracket the second: nothing is connected at 0.9, and the login is out at 1.1.
    advance(0.9F);
    EXPECT_TRUE(isShown("spinner"));
    EXPECT_FALSE(hall.isConnected());

    advance(0.2F);
    EXPECT_EQ(hall.last<LoginRequest>().token(), "t5");
    EXPECT_EQ(api.count(VISITOR), 0);
}

TEST_F(LoginSceneTest, HalfAnAccountIsNoAccount)
{
    // An id without a token and a token without an id both lead to a visitor login. Clearing the
    // API first makes the count of 1 belong to this round.
    for (const auto& [id, token] : {std::pair{0, "t5"}, std::pair{5, ""}}) {
        api.clear();
        player().setInfo(id, token);
        run(LoginScene::create());
        EXPECT_EQ(api.count(VISITOR), 1) << id;
    }
}

TEST_F(LoginSceneTest, ARefusedHallLoginLeavesTheSceneWaitingWithTheAccountStored)
{
    run(LoginScene::create());
    api.answer(VISITOR, VISITOR_77);
    answerHallLogin(FAILED);
    // Well past the 1.1 seconds in which an accepted login reaches the hall, so the scene is
    // staying and not just slow.
    advance(3);

    EXPECT_TRUE(sceneAs<LoginScene>());
    EXPECT_FALSE(isShown("spinner"));
    // After the restart the token can come from storage alone, so it was saved although the hall
    // refused the login.
    restart();
    EXPECT_EQ(player().getToken(), "t77");
}

TEST_F(LoginSceneTest, FacebookLogsInWhenOfferedWhateverTheTermsBoxSays)
{
    reachTheChoice();
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_TRUE(node<CheckBox>("cb_agree").isSelected());

    // The box starts out ticked, so this tap clears it, and the Facebook login must go ahead all
    // the same.
    tap("cb_agree");
    tap("btn_fb_login");
    EXPECT_THAT(activity.calls, Contains("facebookLogin"));

    // The ampersand in the token would split the form field if it were sent unescaped.
    postNotification(notifications::FB_LOGIN_RESULT,
                     Value::dictionary({{"token", "a&b"}, {"userId", "901"}}));
    EXPECT_TRUE(isShown("spinner"));
    EXPECT_THAT(api.last(FACEBOOK).fields,
                ElementsAre(Pair("deviceId", "test-device"), Pair("deviceType", "2"),
                            Pair("downloadChaneId", "1"), Pair("language", "0"), Pair("fbToken", "a&b"),
                            Pair("fbUserId", "901")));

    api.answer(FACEBOOK, R"({"resultCode":200,"data":{"id":8,"token":"t8","loginType":1}})");
    step();
    EXPECT_EQ(hall.last<LoginRequest>().idx(), 8);
    EXPECT_FALSE(player().getIsGuest());
}

TEST_F(LoginSceneTest, ASecondLoginReplacesTheFirstConnection)
{
    reachTheChoice();
    // The user id is a number here, while the Facebook result above carries it as text.
    postNotification(notifications::PHONE_LOGIN_RESULT, Value::dictionary({{"token", "t9"}, {"userId", 9}}));
    step();
    EXPECT_EQ(hall.last<LoginRequest>().idx(), 9);
    EXPECT_FALSE(isShown("spinner"));

    activity.completeFacebookLogin();
    step();
    api.answer(FACEBOOK, VISITOR_77);
    step();

    EXPECT_EQ(hall.last<LoginRequest>().idx(), 77);
    EXPECT_EQ(hall.connections(), 1);
}

TEST_F(LoginSceneTest, AnAnswerThatIsNoLoginLeavesTheStoredAccountAlone)
{
    // In turn: no text, a web page, very deep nesting, JSON cut short, an error code with whole
    // data, no data, no token, no id, wrong types, and a 301 given as text, which must not bring
    // up the buttons.
    const std::string answers[] = {
        "",
        "<html><h1>502 Bad Gateway</h1></html>",
        std::string(100'000, '[') + std::string(100'000, ']'),
        R"({"resultCode":200,"data":{"id":77,"tok)",
        R"({"resultCode":500,"data":{"id":77,"token":"t77","loginType":0}})",
        R"({"resultCode":200})",
        R"({"resultCode":200,"data":{"id":77,"loginType":0}})",
        R"({"resultCode":200,"data":{"token":"t77","loginType":0}})",
        R"({"resultCode":200,"data":{"id":"77","token":77,"loginType":0}})",
        R"({"resultCode":"301"})",
    };
    // With an empty token the account is incomplete, so the scene still asks for a visitor login,
    // yet the id 5 and the guest flag are there to show any overwriting.
    player().setInfo(5, "");
    player().setIsGuest(false);

    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 80));
        run(LoginScene::create());
        api.answer(VISITOR, answer);

        EXPECT_FALSE(isShown("spinner") || isShown("btn_fb_login") || hall.isConnected());
        restart();
        EXPECT_EQ(player().getIdx(), 5);
        EXPECT_EQ(player().getToken(), "");
        EXPECT_FALSE(player().getIsGuest());
    }
}

TEST_F(LoginSceneTest, AFailedTransferLeavesTheSpinnerTurning)
{
    run(LoginScene::create());
    api.fail(VISITOR);
    advance(30.25F);

    // Whole turns drop out of the remainder. At one turn a second, 30.25 seconds leave a quarter
    // turn, which is 90 degrees. A spinner that had stopped would fail this.
    EXPECT_NEAR(std::fmod(node("spinner").rotation(), 360), 90, 10);
    EXPECT_EQ(api.count(VISITOR), 1);
}

TEST_F(LoginSceneTest, AnAnswerAfterTheSceneHasGoneLogsNobodyIn)
{
    run(LoginScene::create());
    // Replaces the login scene while its request is still open, so the answer arrives with nobody
    // left to use it.
    run(make<Scene>());
    api.answer(VISITOR, VISITOR_77);

    EXPECT_EQ(player().getIdx(), 0);
    EXPECT_FALSE(hall.isConnected());
}

TEST_F(LoginSceneTest, TheChoiceIsWithinReachOnEveryScreenInBothLanguages)
{
    // English has to come first, because the switch to Arabic is not undone within the test.
    for (const std::string language : {"english", "arabic"}) {
        if (language == "arabic")
            useArabic();
        for (const ScreenShape& shape : ALL_SCREENS) {
            setScreen(shape);
            reachTheChoice();
            screenshot("login_" + language + "_" + shape.name);

            for (const char* name : {"btn_fb_login", "btn_ph_login", "cb_agree", "txt"})
                EXPECT_TRUE(isReachable(node(name))) << name << " on " << shape.name;
            EXPECT_EQ(shownTexts().size(), 4U);
        }
    }
    EXPECT_EQ(textOf("btn_fb_login/title"), "فيسبوك");
}

} // namespace
