#include "Hall/login/PhoneCodePanel.h"

#include "Hall/login/SetPwdPanel.h"
#include "core/services/LanguageInfo.h"

namespace {

constexpr int SECONDS_BETWEEN_CODES = 60;
constexpr Color COUNTDOWN_GREY{166, 166, 166};

} // namespace

PhoneCodePanel* PhoneCodePanel::createWithType(CODE_TYPE type, bool bind)
{
    return build<PhoneCodePanel>(&PhoneCodePanel::initWithType, type, bind);
}

bool PhoneCodePanel::initWithType(CODE_TYPE type, bool bind)
{
    if (!initWithNumberSheet("Hall/ui/login/panel/PhoneCodePanel.csb"))
        return false;

    type_ = type;
    bind_ = bind;
    if (type == CODE_TYPE::SIGN_UP)
        LanguageInfo::getInstance()->setTitleString(sheet().child<Text>("title").setText("Sign Up"));

    codeBox_ = &addBox({"code_node", {406, 40}, "Verification Code", "verification_code"});
    codeBox_->setDelegate(this);
    sheet().child<Button>("btn_confirm").withPressZoom().onClick([this] { onClickConfirm(); });
    codeButton_ = &sheet().child<Button>("btn_code");
    codeButton_->setDisabledPicture({}).onClick([this] { onClickCode(); });
    return true;
}

void PhoneCodePanel::onClickCode()
{
    if (!requireNumber())
        return;
    callApi(calls::SEND_SMS_CODE, withNumber({{"codeType", static_cast<int>(type_)}}), *this,
            [this](const ApiAnswer& answer) { sendCallback(answer); });
}

void PhoneCodePanel::sendCallback(const ApiAnswer& answer)
{
    if (answer.isSuccess())
        setCodeBtnStatus();
    else
        toast(answer.resultMsg());
}

void PhoneCodePanel::setCodeBtnStatus()
{
    showSecondsLeft(SECONDS_BETWEEN_CODES);
    const auto tick = [this, left = SECONDS_BETWEEN_CODES]() mutable { showSecondsLeft(--left); };
    codeButton_->stopAllActions();
    codeButton_->runAction(act::repeat(act::sequence(act::delay(1), act::call(tick)), SECONDS_BETWEEN_CODES));
}

void PhoneCodePanel::showSecondsLeft(int seconds)
{
    const bool isOver = seconds == 0;
    codeButton_->setEnabled(isOver);
    codeButton_->child<Text>("title")
        .setText(isOver ? "Obtain" : std::to_string(seconds) + 's')
        .setTextColor(isOver ? colors::white : COUNTDOWN_GREY);
}

void PhoneCodePanel::onClickConfirm()
{
    if (!requireNumber() || !requireText(*codeBox_, "The verification code can not be empty"))
        return;
    const ApiFields fields =
        withNumber({{"codeType", static_cast<int>(type_)}, {"smsCode", codeBox_->text()}});
    callApi(calls::CHECK_SMS_CODE, fields, *this,
            [this](const ApiAnswer& answer) { checkCodeCallback(answer); });
}

void PhoneCodePanel::checkCodeCallback(const ApiAnswer& answer)
{
    // A double tap brings two answers.
    if (hasChildOfKind<SetPwdPanel>())
        return;
    if (!answer.isSuccess())
        return toast(answer.resultMsg());

    addChild(SetPwdPanel::createWithInfo(codeBox_->text(), areaCode(), mobile(), type_, countryId(), bind_));
}
