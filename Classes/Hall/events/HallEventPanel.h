#pragma once

#include "Hall/events/EventSheet.h"

class ApiAnswer;

/// The event centre: the daily sign-in, and a chest that can be opened every eight minutes.
/// Unlike other panels it stays in view beneath the sheets that it opens; only its close button,
/// which would peek out beside them, is hidden while one is open.
class HallEventPanel : public EventSheet {
public:
    static HallEventPanel* createPanel();

    /// Starts the chest from the time of its last opening, in seconds since 1970.
    void setEventMessage(int lastOpening);

protected:
    void onEnter() override;

private:
    bool initPanel();
    void setLanguage();

    void onClickClose() { removeFromParent(); }
    void onClickSign();
    void onClickOnLine();
    void onClickReward();
    void signButtonCallBack(const ApiAnswer& answer);
    void openSuccess(Value& result);
    void showCloseButtonUnlessASheetIsOpen();

    void startWaiting(int seconds);
    void becomeReady();
    void updateCustom();
    void setDownTimeText();

    Button* closeButton_ = nullptr;
    Text* countdown_ = nullptr;
    Button* claimButton_ = nullptr;
    Button* chestEntry_ = nullptr;
    int secondsLeft_ = 0;
    bool isReady_ = false;
    Routine tick_;
};
