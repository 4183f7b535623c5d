/*
 * Walks through feedback, linking, logout and phone login with servers that answer by themselves,
 * so no test scripts an answer. Answers take their own time, and the helpers therefore wait for a
 * state on screen before they go on. Each test starts in the settings of a logged-in visitor, and
 * an account is recognised by its id before and after a round trip.
 */
#include "Hall/login/LoginScene.h"
#include "Hall/settings/AccountTest.h"
#include "support/LiveTest.h"
#include "ui/WebView.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

const standin::Phone PHONE{"86", "5550100"};

class LiveAccountTest : public AccountGestures<LiveTest> {
protected:
    // The waiting asserts, which a constructor cannot hold; a failure here also keeps the test
    // body from running.
    void SetUp() override
    {
        run(LoginScene::create());
        reachSettings();
    }

    void reachSettings()
    {
        // Both conditions are needed, since the scene can be in place while the change to it is
        // still running.
        ASSERT_TRUE(advanceUntil([this] { return sceneAs<HallScene>() && !stage().isChangingScene(); }));
        // The day's sign-in may have opened by itself.
        for (PanelView* panel : all<PanelView>())
            panel->removeFromParent();
        open("btn_setting");
    }

    void logOut()
    {
        tap("btn_logout");
        ASSERT_TRUE(advanceUntil([this] { return isShown("btn_ph_login") && !stage().isChangingScene(); }));
    }

    void linkFacebook()
    {
        tap("btn_fb");
        activity.completeFacebookLogin();
        // The logout button appears only once the bind has been accepted, so it marks the end of
        // the exchange.
        ASSERT_TRUE(advanceUntil([this] { return isShown("btn_logout"); }));
    }

    /// From the phone login panel, by way of an SMS code.
    void setPassword(const char* button, const char* password)
    {
        open(button);
        fill("phone_node", PHONE.number);
        open("btn_code");
        // The code can be looked up only after btn_code has asked the servers for one.
        fill("code_node", servers().smsCode(PHONE));
        screenshot("live_code");
        open("btn_confirm");
        fill("pwd_node", password);
        open("btn_confirm");
    }

    // Does not wait for the hall, because the servers may refuse; a caller that expects success
    // goes on with reachSettings().
    void logInByPhone(const char* password)
    {
        open("btn_ph_login");
        fill("phone_node", PHONE.number);
        fill("pwd_node", password);
        open("btn_login");
    }
};

TEST_F(LiveAccountTest, FeedbackIsReadAgainExactlyAsItWasTyped)
{
    // Holds characters that form encoding, JSON or markup treat specially, and others beyond
    // ASCII, so a missed or doubled escape changes the text.
    const std::string text = "a&b=c 100% +1 \"q\" <b>x</b> \\ مرحبا 🎲";
    open("btn_feedback");
    fill("input_node", text);
    open("btn_send");
    tap("btn_close");

    // A new panel has no bubble left from sending, so the text must come from the history.
    open("btn_feedback");
    EXPECT_THAT(shownTexts(), Contains(text));
    screenshot("live_feedback");
}

TEST_F(LiveAccountTest, AVisitorLinksFacebookLogsOutReadsTheTermsAndComesBack)
{
    const int id = player().getIdx();
    linkFacebook();
    logOut();

    open("cb_agree/txt");
    EXPECT_THAT(all<WebView>().at(0)->pageText(), HasSubstr("Fair play"));
    screenshot("live_terms");
    tap("btn_close");

    tap("btn_fb_login");
    activity.completeFacebookLogin();
    reachSettings();
    EXPECT_EQ(player().getIdx(), id);
    EXPECT_TRUE(isShown("btn_logout"));
}

TEST_F(LiveAccountTest, AVisitorBindsAPhoneResetsThePasswordAndLogsInWithTheNewOneOnly)
{
    const int id = player().getIdx();
    open("btn_phone");
    // Signing up from the settings binds the phone to the present visitor, which is why the id
    // must be the same at the end.
    setPassword("btn_signup", "first one");
    logOut();

    open("btn_ph_login");
    setPassword("btn_forgot", "second one");
    reachSettings();
    logOut();

    logInByPhone("first one");
    EXPECT_NE(toast(), std::nullopt);
    EXPECT_EQ(servers().takeRefusals().size(), 1);
    tap("btn_back");

    logInByPhone("second one");
    reachSettings();
    EXPECT_EQ(player().getIdx(), id);
}

TEST_F(LiveAccountTest, SigningUpFromTheLoginSceneMakesANewAccount)
{
    const int id = player().getIdx();
    linkFacebook();
    logOut();

    open("btn_ph_login");
    // The same button reached from the login scene gives a different id, unlike the sign-up from
    // the settings.
    setPassword("btn_signup", "secret");
    reachSettings();
    EXPECT_NE(player().getIdx(), id);
    EXPECT_FALSE(player().getIsGuest());
}

} // namespace
