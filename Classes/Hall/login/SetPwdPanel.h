#pragma once

#include "Hall/login/CodeType.h"
#include "Hall/login/PhoneAccountPanel.h"
#include "Hall/utils/HallApi.h"

/// The last step of signing up or of resetting a password: takes the new password, and logs in.
class SetPwdPanel : public PhoneAccountPanel {
public:
    static SetPwdPanel* createWithInfo(std::string smsCode, std::string areaCode, std::string mobile,
                                       CODE_TYPE type, std::string countryId, bool bind);

private:
    /// What the SMS code panel has gathered.
    struct Info {
        std::string smsCode;
        std::string areaCode;
        std::string mobile;
        CODE_TYPE type = CODE_TYPE::SIGN_UP;
        std::string countryId;
        bool bind = false;
    };

    bool initWithInfo(Info info);
    void onClickConfirm();
    /// False, after a toast, if the password will not do.
    bool checkPassword();
    void registeSet(const std::string& passwordHash);
    void forgotSet(const std::string& passwordHash);
    void send(ApiCall call, const ApiFields& fields);
    void setPwdCallback(const ApiAnswer& answer) { finishLogin(answer); }

    Info info_;
    EditBox* passwordBox_ = nullptr;
};
