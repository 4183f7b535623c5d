#include "Hall/login/PhoneLoginPanel.h"

#include "Hall/login/PhoneCodePanel.h"
#include "core/services/LanguageInfo.h"
#include "core/services/PlatformManager.h"

PhoneLoginPanel* PhoneLoginPanel::createPanel(bool bind)
{
    return build<PhoneLoginPanel>(&PhoneLoginPanel::initPanel, bind);
}

bool PhoneLoginPanel::initPanel(bool bind)
{
    if (!initWithNumberSheet("Hall/ui/login/panel/PhoneLoginPanel.csb"))
        return false;

    setLanguage();
    bind_ = bind;
    passwordBox_ = &addBox({"pwd_node", {582, 40}, "input the password", "input_password"});
    passwordBox_->setMasked(true);
    sheet().child<Button>("btn_login").withPressZoom().onClick([this] { onClickLogin(); });
    sheet().child<Button>("btn_forgot").onClick([this] { onClickForgot(); });
    sheet().child<Button>("btn_signup").onClick([this] { onClickSignUp(); });
    return true;
}

void PhoneLoginPanel::setLanguage()
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    language.setButtonTextString(sheet().child<Button>("btn_forgot"), "Forgot Password");
    language.setButtonTextString(sheet().child<Button>("btn_signup"), "Sign Up");
}

void PhoneLoginPanel::onClickLogin()
{
    if (!requireNumber() || !requireText(*passwordBox_, NO_PASSWORD))
        return;

    const ApiFields fields = withNumber({{"password", hashOf(passwordBox_->text())},
                                         {"language", PlatformManager::getInstance()->getLanguage()}});
    callApi(calls::PHONE_LOGIN, fields, *this, [this](const ApiAnswer& answer) { loginCallback(answer); });
}

void PhoneLoginPanel::openCodePanel(CODE_TYPE type)
{
    addChild(PhoneCodePanel::createWithType(type, bind_));
}
