#pragma once

#include "accounts/Account.h"
#include "common/Random.h"

#include <filesystem>
#include <map>

namespace standin {

/// Every player and bot, kept in one file of the data folder. An account stays where it is for good.
class Accounts {
public:
    static constexpr std::int64_t STARTING_COINS = 50'000;
    static constexpr std::int64_t STARTING_DIAMONDS = 200;

    Accounts(const std::filesystem::path& dataFolder, Random random);

    /// A new visitor with a nickname, an avatar, a country, a token and enough to play with.
    Account& create();

    /// Null if there is no such account.
    const Account* find(int id) const;
    /// The account whose `field` is `value`, as in `findBy(&Account::token, token)`. Null if there is none,
    /// or if `value` is blank.
    template <class Field>
    const Account* findBy(Field Account::*field, const Field& value) const
    {
        for (const auto& [id, account] : accounts_) {
            if (account.*field == value && value != Field{})
                return &account;
        }
        return nullptr;
    }

    /// An account that exists.
    const Account& get(int id) const { return accounts_.at(id); }
    /// An account that exists, to be changed at once: the next save writes it.
    Account& edit(int id);

    const std::vector<int>& botIds() const { return botIds_; }

    void saveIfChanged();

private:
    Account& add(int id, std::string nickname);
    void addMissingBots();

    std::filesystem::path file_;
    Random random_;
    std::map<int, Account> accounts_;
    std::vector<int> botIds_;
    bool isChanged_ = false;
};

} // namespace standin
