#pragma once

#include "Backend.h"

namespace standin {

/// The codes that prove a phone to be someone's. They are "sent" by printing them on the terminal.
class SmsCodes {
public:
    /// The client's `codeType`.
    enum class Purpose { SIGN_UP = 1, RESET_PASSWORD = 3 };

    explicit SmsCodes(Backend& backend) : backend_(backend) {}

    /// Replaces any earlier code of that phone.
    void send(const Phone& phone, Purpose purpose);
    /// Refuses a code that is wrong, old, meant for something else or guessed at too often.
    void check(const Phone& phone, Purpose purpose, const std::string& code);
    /// Checks a code and uses it up.
    void redeem(const Phone& phone, Purpose purpose, const std::string& code);

    /// Empty if there is none.
    std::string lastSentTo(const Phone& phone) const;

private:
    struct Sent {
        std::string code;
        Purpose purpose;
        std::int64_t expiry;
        int guessesLeft;
    };

    Backend& backend_;
    std::map<Phone, Sent> sent_;
};

} // namespace standin
