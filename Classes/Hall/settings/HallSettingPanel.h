#pragma once

#include "core/panels/PanelView.h"

class ApiAnswer;

/// The settings: sound and music, the ways to the language, help and terms, and the account. A visitor
/// can bind the account to Facebook or log in by phone; a registered player can log out.
class HallSettingPanel : public PanelView {
public:
    static HallSettingPanel* createPanel();

private:
    bool initPanel();
    void setLanguage();
    void wireControls();
    Node& sheet() const { return panelChild("panel"); }

    void onClickClose() { removeFromParent(); }
    void onClickFeedback();
    void onClickFaq();
    void onClickLanguage();
    void onClickPrivacy();

    void onClickSoundSwitch();
    void onClickMusicSwitch();
    void showSwitches();

    void onClickFbLogin();
    void fbLoginResult(const Value& result);
    void fbBindResult(const ApiAnswer& answer);
    void onClickPhoneLogin();
    void phoneLoginResult(const Value& result);
    void onClickLogout();
    void becomeRegistered();
    void showRegisteredLook();

    Slider* soundSwitch_ = nullptr;
    Slider* musicSwitch_ = nullptr;
};
