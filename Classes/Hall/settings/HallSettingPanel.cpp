#include "Hall/settings/HallSettingPanel.h"

#include "Hall/login/LoginScene.h"
#include "Hall/login/PhoneLoginPanel.h"
#include "Hall/login/PrivacyPolicyPanel.h"
#include "Hall/settings/ChooseLanguagePanel.h"
#include "Hall/settings/FaqPanel.h"
#include "Hall/settings/FeedbackPanel.h"
#include "Hall/utils/HallApi.h"
#include "Hall/utils/HallWSController.h"
#include "core/AppConfig.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/services/PlatformManager.h"
#include "core/services/SoundManager.h"
#include "core/widgets/PromptBoxShow.h"

namespace {

/// Where the thumb of a slider that serves as a switch rests.
constexpr float ON_PERCENT = 80;
constexpr float OFF_PERCENT = 20;

constexpr int FACEBOOK_BIND_TYPE = 2;
constexpr float LOGOUT_FLIP_SECONDS = 0.4F;

} // namespace

HallSettingPanel* HallSettingPanel::createPanel()
{
    return build<HallSettingPanel>(&HallSettingPanel::initPanel);
}

bool HallSettingPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/main/panel/SettingPanel.csb"))
        return false;

    setLanguage();
    wireControls();
    if (!PlayerLoginInfo::getInstance()->getIsGuest())
        showRegisteredLook();
    showSwitches();
    return true;
}

void HallSettingPanel::setLanguage()
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    language.adaptSheet(sheet());
    language.setButtonTextString(sheet().child<Button>("btn_privacy"), "Privacy_Terms");
}

void HallSettingPanel::wireControls()
{
    Node& panel = sheet();
    panel.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    panel.child<Button>("btn_feedback").onClick([this] { onClickFeedback(); });
    panel.child<Button>("btn_faq").onClick([this] { onClickFaq(); });
    panel.child<Button>("btn_language").onClick([this] { onClickLanguage(); });
    panel.child<Button>("btn_fb").onClick([this] { onClickFbLogin(); });
    panel.child<Button>("btn_phone").onClick([this] { onClickPhoneLogin(); });
    panel.child<Button>("btn_logout").onClick([this] { onClickLogout(); });
    panel.child<Button>("btn_privacy").onClick([this] { onClickPrivacy(); });

    soundSwitch_ = &panel.child<Slider>("switch_sound");
    soundSwitch_->onClick([this] { onClickSoundSwitch(); });
    musicSwitch_ = &panel.child<Slider>("switch_music");
    musicSwitch_->onClick([this] { onClickMusicSwitch(); });
}

void HallSettingPanel::onClickFeedback()
{
    addChild(FeedbackPanel::createPanel());
}

void HallSettingPanel::onClickFaq()
{
    addChild(FaqPanel::createPanel());
}

void HallSettingPanel::onClickLanguage()
{
    addChild(ChooseLanguagePanel::createPanel());
}

void HallSettingPanel::onClickPrivacy()
{
    addChild(PrivacyPolicyPanel::createPanel());
}

void HallSettingPanel::onClickSoundSwitch()
{
    SoundManager& sound = *SoundManager::getInstance();
    sound.setEffectSwitch(!sound.getEffectStatus());
    showSwitches();
}

void HallSettingPanel::onClickMusicSwitch()
{
    SoundManager& sound = *SoundManager::getInstance();
    sound.setMusicSwitch(!sound.getMusicStatus());
    if (sound.getMusicStatus())
        sound.playMusic(SoundManager::MusicName::HALL, true);
    showSwitches();
}

void HallSettingPanel::showSwitches()
{
    const SoundManager& sound = *SoundManager::getInstance();
    soundSwitch_->setPercent(sound.getEffectStatus() ? ON_PERCENT : OFF_PERCENT);
    musicSwitch_->setPercent(sound.getMusicStatus() ? ON_PERCENT : OFF_PERCENT);
}

void HallSettingPanel::onClickFbLogin()
{
    observe(notifications::FB_LOGIN_RESULT, [this](const Value& result) { fbLoginResult(result); });
    PlatformManager::getInstance()->facebookLogin();
}

void HallSettingPanel::fbLoginResult(const Value& result)
{
    const ApiFields fields{{"thirdPartyUserId", result["userId"].asString()},
                           {"thirdPartyToken", result["token"].asString()},
                           {"thirdPartySecret", AppConfig::getInstance()->bindSecret},
                           {"type", FACEBOOK_BIND_TYPE}};
    callApi(calls::BIND_FACEBOOK, fields, *this, [this](const ApiAnswer& answer) { fbBindResult(answer); });
}

void HallSettingPanel::fbBindResult(const ApiAnswer& answer)
{
    if (!answer.isObject())
        return;
    if (answer.isSuccess())
        becomeRegistered();
    addChild(PromptBoxShow::createWithText(answer.resultMsg()), TOAST_Z);
}

void HallSettingPanel::onClickPhoneLogin()
{
    observe(notifications::PHONE_LOGIN_RESULT, [this](const Value& result) { phoneLoginResult(result); });
    addChild(PhoneLoginPanel::createPanel(true));
}

void HallSettingPanel::phoneLoginResult(const Value& result)
{
    PlayerLoginInfo::getInstance()->setInfo(result["userId"].asInt(), result["token"].asString());
    becomeRegistered();
    postNotification(notifications::SETTING_LOGIN, result);
}

void HallSettingPanel::onClickLogout()
{
    HallWSController& hall = *HallWSController::getInstance();
    hall.closeConnect();
    // The hall stays on show until the login scene enters, and the new login may be answered before
    // then: its answers wait for the login scene instead of reaching the hall.
    hall.setOnRecvCallback({});
    PlayerLoginInfo::getInstance()->removeToken();
    stage().replaceScene(LoginScene::create(), Transition::flipHorizontally(LOGOUT_FLIP_SECONDS));
}

void HallSettingPanel::becomeRegistered()
{
    showRegisteredLook();
    PlayerLoginInfo::getInstance()->setIsGuest(false);
}

void HallSettingPanel::showRegisteredLook()
{
    sheet().child("btn_fb").setVisible(false);
    sheet().child("btn_phone").setVisible(false);
    sheet().child("btn_logout").setVisible(true);
}
