/*
 * Keeps at most one code for each phone, with its purpose, its expiry and the guesses left. A code
 * ends when it is redeemed or replaced; an expired one stays in the map but is refused.
 */
#include "api/SmsCodes.h"

#include "common/Crypto.h"
#include "common/Refusal.h"

namespace standin {

namespace {

constexpr std::int64_t LIFE_SECONDS = 10 * 60;
constexpr int GUESSES = 5;

} // namespace

void SmsCodes::send(const Phone& phone, Purpose purpose)
{
    // Assigning the whole entry also resets the expiry and the guesses.
    const Sent& sent = sent_[phone] = {newSmsCode(), purpose, backend_.now() + LIFE_SECONDS, GUESSES};
    backend_.log.note("sms", "the code for +" + phone.areaCode + ' ' + phone.number + " is " + sent.code);
}

void SmsCodes::check(const Phone& phone, Purpose purpose, const std::string& code)
{
    const auto found = sent_.find(phone);
    require(found != sent_.end() && found->second.purpose == purpose, "Ask for a code first");

    Sent& sent = found->second;
    require(backend_.now() < sent.expiry && sent.guessesLeft > 0, "The code has expired");
    if (!isSameSecret(code, sent.code)) {
        // Counted before the throw. After five wrong guesses even the right code is refused.
        --sent.guessesLeft;
        throw Refusal("The code is wrong");
    }
}

void SmsCodes::redeem(const Phone& phone, Purpose purpose, const std::string& code)
{
    // check() throws on refusal, so the code is erased only when it was right.
    check(phone, purpose, code);
    sent_.erase(phone);
}

std::string SmsCodes::lastSentTo(const Phone& phone) const
{
    const auto found = sent_.find(phone);
    return found != sent_.end() ? found->second.code : "";
}

} // namespace standin
