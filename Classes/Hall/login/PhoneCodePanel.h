#pragma once

#include "Hall/login/CodeType.h"
#include "Hall/login/PhoneNumberPanel.h"

/// Has an SMS code sent to a number and checks the one that is typed; then opens the password panel.
class PhoneCodePanel : public PhoneNumberPanel {
public:
    static PhoneCodePanel* createWithType(CODE_TYPE type, bool bind);

private:
    bool initWithType(CODE_TYPE type, bool bind);

    void onClickCode();
    void sendCallback(const ApiAnswer& answer);
    /// Locks the code button for a minute, which its caption counts down.
    void setCodeBtnStatus();
    void showSecondsLeft(int seconds);

    void onClickConfirm();
    void checkCodeCallback(const ApiAnswer& answer);

    CODE_TYPE type_ = CODE_TYPE::SIGN_UP;
    bool bind_ = false;
    EditBox* codeBox_ = nullptr;
    Button* codeButton_ = nullptr;
};
