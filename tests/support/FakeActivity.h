#pragma once

#include <string>
#include <vector>

/// Plays the Java activity for as long as it lives, with the desktop host's kind of tokens.
class FakeActivity {
public:
    FakeActivity();
    FakeActivity(const FakeActivity&) = delete;
    FakeActivity& operator=(const FakeActivity&) = delete;
    ~FakeActivity();

    /// Reports that the Facebook user `name` has logged in.
    void completeFacebookLogin(const std::string& name = "1");
    /// Reports that the oldest of `purchases` has been paid, and takes it off the list.
    void completePurchase();

    std::string deviceId = "test-device";
    int language = 0;

    /// The methods without an argument that the game has called, such as "facebookLogin".
    std::vector<std::string> calls;
    /// The products whose purchase the game has started.
    std::vector<std::string> purchases;

private:
    int receipts_ = 0;
};
