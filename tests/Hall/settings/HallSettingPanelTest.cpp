/*
 * Checks the settings panel: its switches, the binding of a visitor to Facebook, the logout, the
 * language chooser and the way from the FAQ to the feedback. The test plays the HTTP server, the
 * hall's socket and the activity, so it decides when each answer arrives. Where a setting must
 * last, restart() stands between the tap and the check, so the value has to come from storage
 * rather than memory.
 */
#include "Hall/login/LoginScene.h"
#include "Hall/settings/AccountTest.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/AppConfig.h"
#include "core/services/LanguageInfo.h"
#include "core/services/SoundManager.h"
#include "ui/WebView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* BIND = "AccountRelation/VisitorBindThirdPartyAndJudgement";

class HallSettingPanelTest : public AccountTest {
protected:
    // This and looksRegistered() are not each other's negation: a panel with only some of its
    // buttons switched fails both.
    bool looksLikeAVisitor() const
    {
        return isShown("btn_fb") && isShown("btn_phone") && !isShown("btn_logout");
    }
    bool looksRegistered() const
    {
        return !isShown("btn_fb") && !isShown("btn_phone") && isShown("btn_logout");
    }
};

TEST_F(HallSettingPanelTest, TheSwitchesActAtOnceAndAreRemembered)
{
    openSettings();
    tap("switch_music");
    // A switch is a slider that rests at 20 when off and at 80 when on.
    EXPECT_EQ(node<Slider>("switch_music").percent(), 20);
    EXPECT_EQ(audio.music, "");
    tap("switch_music");
    EXPECT_EQ(node<Slider>("switch_music").percent(), 80);
    EXPECT_EQ(audio.music, "Sounds/bgm_hall.mp3");
    EXPECT_TRUE(audio.isMusicLooped);

    tap("switch_sound");
    restart();
    openSettings();
    EXPECT_FALSE(SoundManager::getInstance()->getEffectStatus());
    EXPECT_EQ(node<Slider>("switch_sound").percent(), 20);
    EXPECT_EQ(node<Slider>("switch_music").percent(), 80);

    tap("btn_close");
    EXPECT_EQ(openPanels(), 0);
}

TEST_F(HallSettingPanelTest, OnlyAnAcceptedBindMakesTheVisitorARegisteredPlayer)
{
    openSettings();
    tap("btn_fb");
    tap("btn_fb");
    EXPECT_THAT(activity.calls, ElementsAre("facebookLogin", "facebookLogin"));
    // An ASSERT inside the lambda leaves only the lambda, so the checks after a failed call still
    // run. The step lets the finished Facebook login turn into a bind request before it is
    // counted.
    const auto bindAndAnswer = [this](const char* answer) {
        activity.completeFacebookLogin();
        step();
        ASSERT_EQ(api.waiting(BIND), 1);
        api.answer(BIND, answer);
    };

    // An answer that is not JSON shows no toast and leaves the panel ready for another attempt.
    bindAndAnswer("<html>");
    EXPECT_EQ(toast(), std::nullopt);
    EXPECT_EQ(api.last(BIND).field("thirdPartySecret"), AppConfig::getInstance()->bindSecret);
    EXPECT_THAT(api.last(BIND).fieldNames(), ElementsAre("token", "timeSpan", "sign", "thirdPartyUserId",
                                                         "thirdPartyToken", "thirdPartySecret", "type"));

    bindAndAnswer(R"({"resultCode":400,"resultMsg":"Taken"})");
    EXPECT_EQ(toast(), "Taken");
    EXPECT_TRUE(looksLikeAVisitor());
    EXPECT_TRUE(player().getIsGuest());

    bindAndAnswer(R"({"resultCode":200,"resultMsg":"Linked"})");
    EXPECT_EQ(toast(), "Linked");
    EXPECT_TRUE(looksRegistered());
    EXPECT_FALSE(player().getIsGuest());
    // Binding keeps the session: the token is the one that the visitor already had.
    EXPECT_EQ(player().getToken(), MY_TOKEN);
}

TEST_F(HallSettingPanelTest, ALogoutKeepsTheIdAndNothingElse)
{
    // The flag is set before the panel opens, so that the panel comes up with its logout button.
    player().setIsGuest(false);
    openSettings();
    EXPECT_TRUE(looksRegistered());

    tap("btn_logout");
    advance(0.5F);

    EXPECT_TRUE(sceneAs<LoginScene>());
    EXPECT_FALSE(hall.isConnected());
    EXPECT_EQ(player().getToken(), "");
    EXPECT_EQ(player().getIdx(), MY_ID);
}

TEST_F(HallSettingPanelTest, ALoginAnsweredBeforeTheLoginSceneEntersStillReachesTheHall)
{
    player().setIsGuest(false);
    openSettings();
    // Kept only to be compared. The old hall is still on stage during the change, so finding some
    // HallScene would not prove that the login got through.
    const HallScene* const left = sceneAs<HallScene>();
    // The press alone, with no frame after it: the login scene is built but the hall is still on show,
    // as it stays while the login scene's pictures are decoded. Both answers come in that time.
    const Vec2 logout = node("btn_logout").worldBounds().centre();
    stage().touchBegan(logout);
    stage().touchEnded(logout);
    api.answer("AccountRelation/VisitorLogin",
               R"({"resultCode":200,"data":{"id":77,"token":"t77","loginType":0}})");
    hall.accept();
    // The socket login must carry the id from the HTTP answer just given, not that of the player
    // who logged out.
    ASSERT_EQ(hall.last<LoginRequest>().idx(), 77);
    LoginResponse response;
    response.set_result(SUCCESS);
    response.mutable_info()->set_money(4200);
    hall.push(response);

    const auto isInTheNewHall = [this, left] {
        const HallScene* hallScene = sceneAs<HallScene>();
        return hallScene && hallScene != left;
    };
    ASSERT_TRUE(advanceUntil(isInTheNewHall, 3)) << "the login scene still waits for its answer";
    EXPECT_FALSE(isShown("spinner"));
    EXPECT_EQ(textOf("coin/lbl_num"), "4K");
}

TEST_F(HallSettingPanelTest, ALanguageCountsOnceConfirmedAndTheChooserOpensOnIt)
{
    openSettings();
    open("btn_language");
    EXPECT_FALSE(node<Button>("cell_0").isEnabled());
    // Picking a cell and going back without btn_confirm drops the choice.
    tap("cell_1");
    tap("btn_back");
    EXPECT_FALSE(LanguageInfo::getInstance()->isArabic());

    open("btn_language");
    tap("cell_1");
    tap("btn_confirm");
    tap("btn_back");
    // The confirmed language does not touch the texts on show; the chooser reflects it after the
    // restart below.
    EXPECT_EQ(textOf("txt_music"), "Music");

    restart();
    openSettings();
    open("btn_language");
    EXPECT_TRUE(node<Button>("cell_0").isEnabled());
    EXPECT_FALSE(node<Button>("cell_1").isEnabled());
    // Nothing is picked here, so confirming must keep the stored language and not fall back to the
    // first cell.
    tap("btn_confirm");
    EXPECT_TRUE(LanguageInfo::getInstance()->isArabic());
}

TEST_F(HallSettingPanelTest, TheFaqMakesWayForTheFeedbackAboveTheSettings)
{
    useArabic();
    openSettings();
    open("btn_faq");
    EXPECT_EQ(all<WebView>().at(0)->address(), "html/faq.html");

    open("btn_feedback");
    // The page is gone once the feedback is open, so one tap on btn_close leads straight back to
    // the settings.
    EXPECT_THAT(all<WebView>(), IsEmpty());
    EXPECT_TRUE(isShown("btn_send"));
    EXPECT_FALSE(isShown("btn_faq"));

    tap("btn_close");
    EXPECT_TRUE(isShown("btn_faq"));
}

} // namespace
