/*
 * Keeps players and bots in one map ordered by id, loaded at the start and written out whole after
 * a change. Saved accounts are loaded before missing bots are added, so a bot from the file keeps
 * its coins and records. The references handed out stay valid as accounts are added, because
 * std::map does not move its elements.
 */
#include "accounts/Accounts.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"
#include "accounts/AccountFile.h"
#include "common/Crypto.h"

#include <array>

namespace standin {

namespace {

constexpr char FILE_NAME[] = "standin-accounts.json";
// A bot's id is this plus its place in BOT_NAMES, so the 24 names take 1001 to 1024. A name put in
// the middle would shift the places of those after it, while saved bots keep the names they have.
constexpr int FIRST_BOT_ID = 1001;
constexpr int FIRST_PLAYER_ID = 100'001;
constexpr int AVATARS = 12;
constexpr int COUNTRIES = 200;

/// Short enough for the match scene to show them whole.
constexpr std::array BOT_NAMES{"Pepper", "Mango",   "Biscuit", "Comet", "Noodle", "Pickle", "Waffle", "Ziggy",
                               "Clover", "Pebble",  "Maple",   "Jinx",  "Mochi",  "Sprout", "Tango",  "Fizz",
                               "Olive",  "Saffron", "Domi",    "Sixes", "Pip",    "Button", "قمر",    "نجم"};
constexpr std::array NAME_BEGINNINGS{"Lucky", "Jolly", "Swift", "Sunny", "Brave", "Witty", "Merry", "Bold"};
constexpr std::array NAME_ENDINGS{"Fox", "Otter", "Panda", "Owl", "Tiger", "Koala", "Finch", "Lynx"};

/// The address under which the game knows one of its own avatars.
std::string avatarUrl(int number)
{
    return "https://avatars.quontaplay.invalid/" + std::to_string(number) + ".png";
}

/// A past for a bot, so that its player card looks lived in.
void inventCareer(Account& bot, Random& random)
{
    bot.coins = random.between(20, 900) * 1000;
    bot.diamonds = random.between(10, 500);
    for (const int gameId : {LUDO_GAME_ID, DOMINO_GAME_ID}) {
        const int played = random.between(20, 400);
        // Multiplied before dividing, to keep the integer share: 150 games at 33 per cent give
        // 4950 / 100 = 49 wins. The experience matches the games played, here 150 * 5 = 750.
        bot.records.push_back({gameId, played * random.between(25, 60) / 100, played});
        bot.experience += played * EXPERIENCE_PER_GAME;
    }
}

} // namespace

Accounts::Accounts(const std::filesystem::path& dataFolder, Random random)
    : file_(dataFolder / FILE_NAME), random_(random)
{
    // If an id occurs twice in the file, emplace keeps the first account.
    for (const Account& account : loadAccounts(file_))
        accounts_.emplace(account.id, account);
    addMissingBots();
}

Account& Accounts::create()
{
    std::string nickname = random_.pick(NAME_BEGINNINGS);
    nickname += random_.pick(NAME_ENDINGS);

    // One past the highest id, but at least FIRST_PLAYER_ID: with just the 24 bots the first
    // player gets 100001, and the next 100002. rbegin() needs a map that is not empty, which the
    // bots added by the constructor ensure.
    Account& account = add(std::max(FIRST_PLAYER_ID, accounts_.rbegin()->first + 1), std::move(nickname));
    account.faceUrl = avatarUrl(random_.between(0, AVATARS - 1));
    account.token = newToken();
    account.coins = STARTING_COINS;
    account.diamonds = STARTING_DIAMONDS;
    return account;
}

const Account* Accounts::find(int id) const
{
    const auto found = accounts_.find(id);
    return found != accounts_.end() ? &found->second : nullptr;
}

Account& Accounts::edit(int id)
{
    // Marked before the caller has changed anything. A reference kept beyond the next save would
    // change the account without marking it again.
    isChanged_ = true;
    return accounts_.at(id);
}

void Accounts::saveIfChanged()
{
    if (!isChanged_)
        return;

    std::vector<Account> all;
    all.reserve(accounts_.size());
    for (const auto& [id, account] : accounts_)
        all.push_back(account);
    saveAccounts(file_, all);
    // Cleared last, so that if saving throws, the next call tries again.
    isChanged_ = false;
}

Account& Accounts::add(int id, std::string nickname)
{
    isChanged_ = true;
    // Overwrites whatever the id held, so callers must pass an unused one. Fields not named here
    // take their defaults.
    return accounts_[id] = {
               .id = id, .nickname = std::move(nickname), .country = random_.between(1, COUNTRIES)};
}

void Accounts::addMissingBots()
{
    for (int index = 0; index < std::ssize(BOT_NAMES); ++index) {
        const int id = botIds_.emplace_back(FIRST_BOT_ID + index);
        // The id is listed above in either case; only a bot that the file lacked is made anew.
        if (find(id))
            continue;
        Account& bot = add(id, BOT_NAMES[index]);
        bot.isBot = true;
        bot.faceUrl = avatarUrl(index % AVATARS);
        inventCareer(bot, random_);
    }
}

} // namespace standin
