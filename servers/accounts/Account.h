#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

/// What everyone earns who stays to the end of a game.
constexpr int EXPERIENCE_PER_GAME = 5;

struct Phone {
    std::string areaCode;
    std::string number;

    auto operator<=>(const Phone&) const = default;
};

/// How a player has fared in one game.
struct GameRecord {
    int gameId = 0;
    int won = 0;
    int played = 0;
};

struct FeedbackMessage {
    int authorId = 0;
    std::string text;
    std::int64_t time = 0;
};

/// All that is kept of a player, or of a bot. Times are seconds since 1970.
struct Account {
    int id = 0;
    bool isBot = false;

    // The ways in; each is empty until it is set up.
    std::string token;
    std::string deviceId;
    std::string facebookId;
    Phone phone;
    std::string protectedPassword;

    std::string nickname;
    std::string faceUrl;
    int country = 0;

    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    int experience = 0;
    bool hasPurchased = false;
    std::vector<GameRecord> records;
    std::vector<int> friends;

    /// The days signed of the current sign-in week.
    int daysSigned = 0;
    std::int64_t lastSignIn = 0;
    std::int64_t lastChest = 0;
    bool mayRaiseChest = false;
    /// Oldest first.
    std::vector<FeedbackMessage> feedback;

    bool isVisitor() const { return facebookId.empty() && phone.number.empty(); }
    /// The level that the experience has reached, from 1.
    int level() const;
    GameRecord recordOf(int gameId) const;
    void countGame(int gameId, bool isWon);
};

/// Fills the fields that the profile messages of all three servers have in common.
template <class Profile>
void describePlayer(Profile& profile, const Account& account, bool isOnline)
{
    profile.set_idx(account.id);
    profile.set_faceid(0);
    profile.set_nikename(account.nickname);
    profile.set_faceurl(account.faceUrl);
    profile.set_placeid(isOnline ? 0 : -1);
    profile.set_ftype(0);
    profile.set_country(account.country);
    profile.set_level(account.level());
    profile.set_viplevel(0);
}

/// Fills the fields that the own-account messages of all three servers have in common.
template <class Wallet>
void describeWallet(Wallet& wallet, const Account& account)
{
    wallet.set_money(account.coins);
    wallet.set_gold(account.diamonds);
    wallet.set_exp(account.experience);
    wallet.set_isrecharged(account.hasPurchased);
}

} // namespace standin
