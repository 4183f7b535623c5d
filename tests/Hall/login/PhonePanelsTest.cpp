/*
 * Follows the phone panels from the settings: logging in with a number and password, or asking for
 * a code, having it checked and then choosing a password. The constructor already opens the
 * settings and the phone panel, so tests start two panels deep and count the open ones to see
 * where the flow stands. Requests wait until a test answers them, which allows repeated taps, late
 * answers and refusals. A whole account in the final answer closes the flow back to the settings.
 */
#include "Hall/login/PhoneLoginPanel.h"
#include "Hall/settings/AccountTest.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/account/CountryTable.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

namespace {

constexpr const char* LOG_IN = "AccountRelation/LoginByMobilePwd";
constexpr const char* SEND_CODE = "AccountRelation/SmsCodeJudAdd";
constexpr const char* CHECK_CODE = "AccountRelation/SmsCodeJudgement";
constexpr const char* BIND = "AccountRelation/VisitorBindMobileAndJudgement";
constexpr const char* REGISTER = "AccountRelation/MobileRegisterBySmsCode";

constexpr const char* ACCOUNT = R"({"resultCode":200,"data":{"id":77,"token":"new","loginType":1}})";
// Two answers lack half of the account, one is no JSON and one is a refusal. The refusal stays
// last because a test reads its message from the toast after the loop.
constexpr const char* NO_LOGINS[] = {R"({"resultCode":200,"data":{"id":77}})",
                                     R"({"resultCode":200,"data":{"token":"new"}})", "<html>",
                                     R"({"resultCode":400,"resultMsg":"Wrong"})"};

class PhonePanelsTest : public AccountTest {
protected:
    PhonePanelsTest()
    {
        openSettings();
        open("btn_phone");
    }

    void reachPasswordPanel()
    {
        fill("phone_node", "555");
        // The dash is dropped on the way, and the code is sent as 1234.
        fill("code_node", "12-34");
        tap("btn_confirm");
        api.answer(CHECK_CODE, SUCCESS_ANSWER);
        advance(0.2F);
    }
};

TEST_F(PhonePanelsTest, TheLoginSendsTheDigitsOfTheNumberAndThePasswordsHash)
{
    tap("btn_login");
    EXPECT_EQ(toast(), "Call phone number should not be empty");
    fill("phone_node", "+1 (555) 01-x");
    tap("btn_login");
    EXPECT_EQ(toast(), "The password can not be empty");
    EXPECT_EQ(api.count(LOG_IN), 0);

    // Filling adds to what the box holds. The first text leaves the digits 155501, these sixteen
    // would make 22, and the number is cut after 18, which ends it in 0123.
    fill("phone_node", "2345678901234567");
    fill("pwd_node", "a");
    EXPECT_NE(textOf("pwd_node/box"), "a");
    tap("btn_login");
    EXPECT_THAT(api.last(LOG_IN).fields,
                ElementsAre(Pair("mobile", "155501234567890123"), Pair("areaCode", "86"),
                            Pair("password", "0c9669ec677a29edba9daea8a68227df"), Pair("language", "0")));
}

TEST_F(PhonePanelsTest, OnlyAWholeAccountLogsInAndOnlyOnce)
{
    tap("btn_back");
    open("btn_phone");
    fill("phone_node", "555");
    fill("pwd_node", "secret");
    for (const char* answer : NO_LOGINS) {
        tap("btn_login");
        api.answer(LOG_IN, answer);
        EXPECT_EQ(player().getToken(), MY_TOKEN) << answer;
    }
    EXPECT_EQ(toast(), "Wrong");

    // Both taps send a request and both get a whole account, but the second answer must not log in
    // to the hall again.
    tap("btn_login");
    tap("btn_login");
    for (int answers = 0; answers < 2; ++answers) {
        api.answer(LOG_IN, ACCOUNT);
        step();
    }

    EXPECT_EQ(hall.count<LoginRequest>(), 1);
    EXPECT_EQ(player().getIdx(), 77);
    EXPECT_EQ(player().getToken(), "new");
    EXPECT_TRUE(isReachable(node("btn_logout")));
}

TEST_F(PhonePanelsTest, AnotherCodeCanBeAskedForAfterAMinute)
{
    open("btn_forgot");
    fill("phone_node", "555");
    tap("btn_code");
    api.answer(SEND_CODE, R"({"resultCode":400,"resultMsg":"Unknown number"})");
    EXPECT_EQ(toast(), "Unknown number");

    // The refused request started no countdown, so the button works again at once.
    tap("btn_code");
    EXPECT_EQ(api.last(SEND_CODE).field("codeType"), "3");
    api.answer(SEND_CODE, SUCCESS_ANSWER);
    EXPECT_EQ(textOf("btn_code/title"), "60s");
    // The label rounds up: with half a second left it still reads 1s, and a tap sends nothing. The
    // 0.6 seconds further down carry the clock past the minute.
    advance(59.5F);
    EXPECT_EQ(textOf("btn_code/title"), "1s");
    tap("btn_code");
    EXPECT_EQ(api.waiting(SEND_CODE), 0);

    advance(0.6F);
    EXPECT_EQ(textOf("btn_code/title"), "Obtain");
    tap("btn_code");
    // Closes the panel while its request is open, so the answer below finds the panel gone and
    // must leave the login panel as it is.
    tap("btn_back");
    api.answer(SEND_CODE, SUCCESS_ANSWER);
    EXPECT_TRUE(isShown("btn_login"));
}

TEST_F(PhonePanelsTest, OnlyAnAcceptedCodeOpensThePasswordPanelAndOnlyOne)
{
    open("btn_signup");
    EXPECT_EQ(textOf("panel/title"), "Sign Up");
    fill("phone_node", "555");
    tap("btn_confirm");
    EXPECT_EQ(toast(), "The verification code can not be empty");

    fill("code_node", "1234");
    // Leaves three checks open at once: one is refused below and two are accepted, yet a single
    // password panel may open.
    for (int taps = 0; taps < 3; ++taps)
        tap("btn_confirm");
    const std::size_t before = openPanels();
    api.answer(CHECK_CODE, R"({"resultCode":400,"resultMsg":"Wrong"})");
    EXPECT_EQ(toast(), "Wrong");
    EXPECT_EQ(openPanels(), before);
    api.answer(CHECK_CODE, SUCCESS_ANSWER);
    api.answer(CHECK_CODE, SUCCESS_ANSWER);
    EXPECT_EQ(openPanels(), before + 1);
}

TEST_F(PhonePanelsTest, AVisitorSignsUpWithSixBytesOfPasswordAndIsBackInTheSettings)
{
    open("btn_signup");
    reachPasswordPanel();
    tap("btn_confirm");
    EXPECT_EQ(toast(), "The password can not be empty");
    fill("pwd_node", "12345");
    tap("btn_confirm");
    EXPECT_EQ(toast(), "Please enter a password with more than five digits");
    advance(0.5F);
    EXPECT_LE(all<PromptBoxShow>().back()->size().width, visibleSize().width);
    screenshot("password_toast");
    EXPECT_EQ(api.count(BIND), 0);

    // Added to the five digits already there, this makes 123456, the shortest password accepted.
    fill("pwd_node", "6");
    for (const char* answer : NO_LOGINS) {
        tap("btn_confirm");
        api.answer(BIND, answer);
        // The four are the settings, the phone panel, the code panel and the password panel. A
        // whole account closes the upper three.
        EXPECT_EQ(openPanels(), 4) << answer;
    }
    tap("btn_confirm");
    // Comparing the end of the raw body fixes the order of the fields as well as their values.
    EXPECT_THAT(api.last(BIND).body,
                EndsWith("&smsCode=1234&mobile=555&password=e14fcd72fc01736928c70c08a0328de5"
                         "&areaCode=86&natilityId=1"));
    api.answer(BIND, ACCOUNT);

    EXPECT_EQ(openPanels(), 1);
    EXPECT_TRUE(isReachable(node("btn_logout")));
    EXPECT_EQ(player().getToken(), "new");
}

TEST_F(PhonePanelsTest, AfterARefusedPasswordTheWayBackLeadsOutOfTheFlow)
{
    open("btn_signup");
    reachPasswordPanel();
    fill("pwd_node", "123456");
    tap("btn_confirm");
    api.answer(BIND, R"({"resultCode":400,"resultMsg":"The code has expired"})");
    EXPECT_EQ(toast(), "The code has expired");

    tap("btn_back");
    EXPECT_EQ(openPanels(), 3);
    tap("btn_confirm");
    api.answer(CHECK_CODE, SUCCESS_ANSWER);
    EXPECT_EQ(openPanels(), 4) << "a code checked again opens the password panel again";

    for (const std::size_t panels : {3, 2, 1}) {
        tap("btn_back");
        EXPECT_EQ(openPanels(), panels);
    }
    EXPECT_TRUE(isReachable(node("btn_phone")));
}

TEST_F(PhonePanelsTest, AChosenCountryHoldsForEveryOpenPanelAndForTheNewAccount)
{
    // Clears away the panels that the constructor opened. With false passed to createPanel, the
    // flow ends in REGISTER, where the one from the settings ended in BIND.
    run(make<Scene>());
    show(PhoneLoginPanel::createPanel(false));
    open("btn_signup");
    open("btn_country");
    tap("cell");
    tap("btn_confirm");
    // The tap on cell takes the first row, so the first entry of the table supplies the code and
    // id to expect.
    const auto [id, country] = CountryTable::load().asDictionary().front();
    const std::string code = country["code"].asString();
    // The phone panel is still open beneath the code panel, and its country code has to change
    // too.
    for (Text* text : all<Text>()) {
        if (text->name() == "txt_code") {
            EXPECT_EQ(text->text(), '+' + code);
        }
    }
    screenshot("code_after_country");

    reachPasswordPanel();
    // Three code points but six bytes in UTF-8, so it passes the minimum length, which counts
    // bytes.
    fill("pwd_node", "سرّ");
    tap("btn_confirm");
    EXPECT_EQ(api.last(REGISTER).field("areaCode"), code);
    EXPECT_EQ(api.last(REGISTER).field("natilityId"), id);
    EXPECT_EQ(api.last(REGISTER).field("deviceId"), activity.deviceId);
}

} // namespace
