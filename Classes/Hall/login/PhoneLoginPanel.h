#pragma once

#include "Hall/login/CodeType.h"
#include "Hall/login/PhoneNumberPanel.h"

/// Logs in with a number and a password, and leads to signing up and to resetting the password.
/// Whoever opens it observes notifications::PHONE_LOGIN_RESULT and carries the login on.
class PhoneLoginPanel : public PhoneNumberPanel {
public:
    /// With `bind`, signing up gives the running visitor account the number instead of making a new one.
    static PhoneLoginPanel* createPanel(bool bind);

private:
    bool initPanel(bool bind);
    void setLanguage();
    void onClickLogin();
    void onClickForgot() { openCodePanel(CODE_TYPE::FORGOT_PASSWORD); }
    void onClickSignUp() { openCodePanel(CODE_TYPE::SIGN_UP); }
    void openCodePanel(CODE_TYPE type);
    void loginCallback(const ApiAnswer& answer) { finishLogin(answer); }

    EditBox* passwordBox_ = nullptr;
    bool bind_ = false;
};
