/*
 * Each call first reads and checks its fields with the helpers above the methods, then checks the
 * state of the accounts, and only then creates or edits an account. The phone calls share the SMS
 * codes: sendCode() issues one, checkCode() tries it without spending it, and signing up, binding
 * or resetting redeems it. Calls that enter an account end in loggedIn(), which hands the client
 * the id and token it goes on with.
 */
#include "api/LoginApi.h"

#include "common/Crypto.h"
#include "common/Refusal.h"
#include "common/Text.h"

namespace standin {

namespace {

using Purpose = SmsCodes::Purpose;

constexpr int DEVICE_TYPE = 2;
constexpr int DOWNLOAD_CHANNEL = 1;
constexpr int FACEBOOK_PARTY = 2;
constexpr std::string_view FACEBOOK_USER_PREFIX = "test-facebook-user-";
constexpr std::string_view FACEBOOK_TOKEN_PREFIX = "test-facebook-token-";
constexpr std::size_t LONGEST_AREA_CODE = 6;
constexpr std::size_t LONGEST_PHONE_NUMBER = 18;
constexpr std::size_t MD5_DIGITS = 32;

enum LoginType { VISITOR, FACEBOOK, PHONE };

Answer loggedIn(const Account& account)
{
    // Facebook outranks the phone: an account with both is reported as FACEBOOK. PHONE is what
    // remains for a bound account without a Facebook id.
    const int type = account.isVisitor() ? VISITOR : account.facebookId.empty() ? PHONE : FACEBOOK;
    return {Json::object({{"id", account.id},
                          {"token", account.token},
                          {"deviceId", account.deviceId},
                          {"downloadChaneId", DOWNLOAD_CHANNEL},
                          {"loginType", type}})};
}

std::string deviceIdIn(const Form& form)
{
    form.expect("deviceType", DEVICE_TYPE);
    form.expect("downloadChaneId", DOWNLOAD_CHANNEL);
    // The language must be a number in range, but its value is not kept.
    form.number("language");
    return form.text("deviceId");
}

std::string facebookIdIn(const Form& form, const std::string& userField, const std::string& tokenField)
{
    const std::string& user = form.text(userField);
    require(user.starts_with(FACEBOOK_USER_PREFIX), userField + " is no test user");
    // The token must end as the user id does: "test-facebook-user-7" goes only with
    // "test-facebook-token-7".
    form.expect(tokenField, std::string(FACEBOOK_TOKEN_PREFIX) + user.substr(FACEBOOK_USER_PREFIX.size()));
    return user;
}

Phone phoneIn(const Form& form)
{
    Phone phone{form.text("areaCode"), form.text("mobile")};
    require(isSpelledWith(DIGITS, phone.areaCode, 1, LONGEST_AREA_CODE), "areaCode is not digits");
    require(isSpelledWith(DIGITS, phone.number, 1, LONGEST_PHONE_NUMBER), "mobile is not digits");
    return phone;
}

std::string passwordIn(const Form& form, const std::string& field)
{
    const std::string& password = form.text(field);
    // The password arrives already hashed by the client, so these 32 digits, not the typed text,
    // are what protectPassword() and matchesPassword() work on. Upper-case digits would give a
    // different stored hash, hence the strict spelling.
    require(isSpelledWith("0123456789abcdef", password, MD5_DIGITS, MD5_DIGITS),
            field + " is not a lower-case MD5");
    return password;
}

Purpose purposeIn(const Form& form)
{
    // number() keeps the value within 0 and INT32_MAX, so the cast loses nothing. It may still
    // give a value with no name, such as 2, which the next check refuses.
    const auto purpose = static_cast<Purpose>(form.number("codeType"));
    require(purpose == Purpose::SIGN_UP || purpose == Purpose::RESET_PASSWORD, "codeType is unknown");
    return purpose;
}

} // namespace

Answer LoginApi::asVisitor(const Form& form)
{
    const std::string deviceId = deviceIdIn(form);
    const Account* owner = backend_.accounts.findBy(&Account::deviceId, deviceId);
    // A device without an owner gets a new account, a visitor's device leads back to that visitor,
    // and a device whose owner is bound is turned away with its own code, so that the client can
    // tell this from other refusals.
    if (owner && !owner->isVisitor())
        return {.message = "Log in with Facebook or your phone", .code = Answer::DEVICE_IS_BOUND};
    return loggedIn(owner ? *owner : createOn(deviceId));
}

Answer LoginApi::byFacebook(const Form& form)
{
    const std::string deviceId = deviceIdIn(form);
    const std::string facebookId = facebookIdIn(form, "fbUserId", "fbToken");
    if (const Account* known = backend_.accounts.findBy(&Account::facebookId, facebookId))
        return loggedIn(*known);

    // The device may already have an owner. createOn() then leaves that link alone, and this
    // account is found by its Facebook id instead.
    Account& account = createOn(deviceId);
    account.facebookId = facebookId;
    return loggedIn(account);
}

Answer LoginApi::bindFacebook(int playerId, const Form& form)
{
    form.expect("type", FACEBOOK_PARTY);
    form.expect("thirdPartySecret", backend_.options.secrets.bindSecret);
    const std::string facebookId = facebookIdIn(form, "thirdPartyUserId", "thirdPartyToken");
    // Both checks come before the edit: the account must still be unbound, and no other account
    // may hold this Facebook id, because byFacebook() looks accounts up by it and expects one
    // match.
    requireVisitor(playerId);
    require(!backend_.accounts.findBy(&Account::facebookId, facebookId), "That Facebook account is taken");

    backend_.accounts.edit(playerId).facebookId = facebookId;
    return {.message = "Linked to Facebook"};
}

Answer LoginApi::sendCode(const Form& form)
{
    const Phone phone = phoneIn(form);
    const Purpose purpose = purposeIn(form);
    // Checked before sending, so a number that could not use the code gets none and keeps any
    // earlier one.
    requireFit(phone, purpose);
    smsCodes_.send(phone, purpose);
    return {};
}

Answer LoginApi::checkCode(const Form& form)
{
    // A right code stays valid for the call that redeems it, but a wrong one costs a guess here as
    // well.
    smsCodes_.check(phoneIn(form), purposeIn(form), form.text("smsCode"));
    return {};
}

Answer LoginApi::signUpByPhone(const Form& form)
{
    const std::string deviceId = deviceIdIn(form);
    const std::string password = passwordIn(form, "password");
    const auto country = static_cast<int>(form.number("natilityId", 1));
    // Redeeming erases the code, so it comes after the other fields are read: a malformed password
    // must not cost the player their code. It also comes before createOn(), so that a refusal
    // leaves no empty account behind.
    redeemCode(form, Purpose::SIGN_UP);

    Account& account = createOn(deviceId);
    // redeemCode() has already parsed the same two fields, so this cannot refuse the call after
    // the account is made.
    account.phone = phoneIn(form);
    account.protectedPassword = protectPassword(password);
    account.country = country;
    return loggedIn(account);
}

Answer LoginApi::bindPhone(int playerId, const Form& form)
{
    const std::string password = passwordIn(form, "password");
    form.number("natilityId", 1); // not the player's choice on this road, so their country stays
    // Comes before redeemCode(), so that an account which is bound already does not use up the
    // code.
    requireVisitor(playerId);
    redeemCode(form, Purpose::SIGN_UP);

    Account& account = backend_.accounts.edit(playerId);
    account.phone = phoneIn(form);
    account.protectedPassword = protectPassword(password);
    return loggedIn(account);
}

Answer LoginApi::byPhone(const Form& form)
{
    form.number("language");
    const std::string password = passwordIn(form, "password");
    const Account* account = backend_.accounts.findBy(&Account::phone, phoneIn(form));
    // The null test must stand first, as an unknown number has no stored password to compare. Both
    // cases share one message, so the answer does not say which of the two was wrong.
    require(account && matchesPassword(password, account->protectedPassword), "Wrong number or password");
    return loggedIn(*account);
}

Answer LoginApi::resetPassword(const Form& form)
{
    const std::string password = passwordIn(form, "newPwd");
    redeemCode(form, Purpose::RESET_PASSWORD);

    // The lookup result is used without a null test because redeemCode() has just made sure,
    // through requireFit(), that this number has an account. Keep that order.
    Account& account = backend_.accounts.edit(backend_.accounts.findBy(&Account::phone, phoneIn(form))->id);
    account.protectedPassword = protectPassword(password);
    // The new token must be set before loggedIn(), which reads it for the answer.
    account.token = newToken();
    return loggedIn(account);
}

Account& LoginApi::createOn(const std::string& deviceId)
{
    Account& account = backend_.accounts.create();
    // Only an unowned device is linked. If a visitor has the device and someone then signs up by
    // phone on it, the device id still finds the visitor.
    if (!backend_.accounts.findBy(&Account::deviceId, deviceId))
        account.deviceId = deviceId;
    return account;
}

void LoginApi::requireVisitor(int playerId) const
{
    require(backend_.accounts.get(playerId).isVisitor(), "This account is linked already");
}

void LoginApi::requireFit(const Phone& phone, Purpose purpose) const
{
    // Signing up and binding need a free number, resetting a password needs a registered one. The
    // pointer becomes true when an account was found.
    const bool isRegistered = backend_.accounts.findBy(&Account::phone, phone);
    if (purpose == Purpose::SIGN_UP)
        require(!isRegistered, "That number has an account already");
    else
        require(isRegistered, "That number has no account");
}

void LoginApi::redeemCode(const Form& form, Purpose purpose)
{
    const Phone phone = phoneIn(form);
    // Fitness is tested again although sendCode() did so, because the number may have gained an
    // account since the code was sent.
    requireFit(phone, purpose);
    smsCodes_.redeem(phone, purpose, form.text("smsCode"));
}

} // namespace standin
