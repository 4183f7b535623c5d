#pragma once

#include "Hall/utils/HallApi.h"
#include "core/Engine.h"

/// The first scene, and the one after a logout. It logs in unasked, with the stored account or else as
/// a visitor, and offers Facebook and phone only when the API says so. Nothing is retried or timed out.
class LoginScene : public Scene {
public:
    static LoginScene* create();

protected:
    void onEnter() override;

private:
    bool init();
    void wireControls(Node& layout);
    void startLogin();

    void doLogin(ApiCall call, const ApiFields& credentials = {});
    void onLoginAnswer(const ApiAnswer& answer);
    void onFacebookResult(const Value& result);
    void onPhoneResult(Value& result);
    void offerOtherLogins();
    void openPhoneLogin();
    void openTerms();

    void hallLogin(int id, const std::string& token);
    void getSettlementPercentInfo();
    void onRecvMsg(int cmd, const char* data, int len);
    static void fetchSettlement(ApiCall call, const ApiFields& fields, const char* fileName);

    void showSpinner();
    void removeSpinner();

    Sprite* spinner_ = nullptr;
    Button* facebookButton_ = nullptr;
    Button* phoneButton_ = nullptr;
    CheckBox* termsBox_ = nullptr;
};
