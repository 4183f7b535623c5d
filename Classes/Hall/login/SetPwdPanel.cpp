#include "Hall/login/SetPwdPanel.h"

#include "core/services/PlatformManager.h"

namespace {

constexpr std::size_t SHORTEST_PASSWORD_BYTES = 6;
/// A bound visitor's country is sent as this, whichever was chosen.
constexpr int BOUND_COUNTRY_ID = 1;

} // namespace

SetPwdPanel* SetPwdPanel::createWithInfo(std::string smsCode, std::string areaCode, std::string mobile,
                                         CODE_TYPE type, std::string countryId, bool bind)
{
    return build<SetPwdPanel>(
        &SetPwdPanel::initWithInfo,
        Info{std::move(smsCode), std::move(areaCode), std::move(mobile), type, std::move(countryId), bind});
}

bool SetPwdPanel::initWithInfo(Info info)
{
    if (!initWithSheet("Hall/ui/login/panel/SetPwdPanel.csb"))
        return false;

    info_ = std::move(info);
    passwordBox_ =
        &addBox({"pwd_node", {540, 80}, "At least 6 characters", "input_password_num", TextAlign::Centre});
    passwordBox_->setMasked(true);
    // A refused code or number is mended on the code panel, so the way back is always open.
    sheet().child<Button>("btn_back").onClick([this] { removeFromParent(); });
    sheet().child<Button>("btn_confirm").onClick([this] { onClickConfirm(); });
    return true;
}

void SetPwdPanel::onClickConfirm()
{
    if (!checkPassword())
        return;

    const std::string passwordHash = hashOf(passwordBox_->text());
    switch (info_.type) {
    case CODE_TYPE::SIGN_UP:
        return registeSet(passwordHash);
    case CODE_TYPE::FORGOT_PASSWORD:
        return forgotSet(passwordHash);
    }
}

bool SetPwdPanel::checkPassword()
{
    if (!requireText(*passwordBox_, NO_PASSWORD))
        return false;
    if (passwordBox_->text().size() >= SHORTEST_PASSWORD_BYTES)
        return true;
    toast("Please enter a password with more than five digits");
    return false;
}

void SetPwdPanel::registeSet(const std::string& passwordHash)
{
    if (info_.bind) {
        return send(calls::BIND_PHONE, {{"smsCode", info_.smsCode},
                                        {"mobile", info_.mobile},
                                        {"password", passwordHash},
                                        {"areaCode", info_.areaCode},
                                        {"natilityId", BOUND_COUNTRY_ID}});
    }

    PlatformManager& platform = *PlatformManager::getInstance();
    send(calls::PHONE_REGISTER, {{"smsCode", info_.smsCode},
                                 {"mobile", info_.mobile},
                                 {"areaCode", info_.areaCode},
                                 {"password", passwordHash},
                                 {"natilityId", info_.countryId},
                                 {"deviceType", platform.getDeviceType()},
                                 {"deviceId", platform.getDeviceId()},
                                 {"downloadChaneId", platform.getDownloadChanelId()},
                                 {"language", platform.getLanguage()}});
}

void SetPwdPanel::forgotSet(const std::string& passwordHash)
{
    send(calls::RESET_PASSWORD, {{"mobile", info_.mobile},
                                 {"areaCode", info_.areaCode},
                                 {"newPwd", passwordHash},
                                 {"smsCode", info_.smsCode}});
}

void SetPwdPanel::send(ApiCall call, const ApiFields& fields)
{
    callApi(call, fields, *this, [this](const ApiAnswer& answer) { setPwdCallback(answer); });
}
