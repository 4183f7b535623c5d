#pragma once

#include "api/Answer.h"
#include "api/Form.h"
#include "api/SmsCodes.h"

namespace standin {

/// The calls that make accounts and lead into them.
///
/// A device belongs to the first account made on it. Once that account is bound to Facebook or a phone, the
/// device can no longer enter as a visitor.
class LoginApi {
public:
    LoginApi(Backend& backend, SmsCodes& smsCodes) : backend_(backend), smsCodes_(smsCodes) {}

    Answer asVisitor(const Form& form);

    /// Takes the desktop host's test tokens, and makes an account for a user it has not seen.
    Answer byFacebook(const Form& form);
    Answer bindFacebook(int playerId, const Form& form);

    Answer sendCode(const Form& form);
    Answer checkCode(const Form& form);
    Answer signUpByPhone(const Form& form);
    Answer bindPhone(int playerId, const Form& form);
    Answer byPhone(const Form& form);
    /// Also logs out whoever held the old token.
    Answer resetPassword(const Form& form);

private:
    Account& createOn(const std::string& deviceId);
    void requireVisitor(int playerId) const;
    void requireFit(const Phone& phone, SmsCodes::Purpose purpose) const;
    void redeemCode(const Form& form, SmsCodes::Purpose purpose);

    Backend& backend_;
    SmsCodes& smsCodes_;
};

} // namespace standin
