/*
 * Keeps the saved games of one account in memory and writes the whole list out at each change.
 * Every access goes through `getRecordList`, which compares the path of the current account with
 * `path_` and reads the file again when they differ. A reading begun early by `readAhead` is
 * picked up there if it is for the same file. Additions and updates change the list in place and
 * undo it on failure, while a removal works on a copy.
 */
#include "Games/Ludo/offline/LDLocalRecordManager.h"

#include "core/account/PlayerLoginInfo.h"
#include "core/utils/TimeUtils.h"
#include "storage/Files.h"
#include "storage/Json.h"

#include <algorithm>

using engine::Value;

namespace {

// Only the current player is saved with dice; the others get an empty list, whatever they held.
// With `currId` 2 and dice 6 and 3, player 2 is saved with both.
LDSavedGame savedGameOf(const std::string& title, LDGAME_MODEL mode, int currId, bool isThrow,
                        const LDLocalPlayers& players, const std::vector<int>& dice)
{
    LDSavedGame game{title, mode, currId, isThrow};
    for (const auto& [idx, player] : players)
        game.players.emplace_back(player).dicNumVec = idx == currId ? dice : std::vector<int>();
    return game;
}

} // namespace

std::string LDLocalRecordManager::currentFile()
{
    return fileOf(PlayerLoginInfo::getInstance()->getIdx());
}

void LDLocalRecordManager::readAhead()
{
    if (!isReadOrReading())
        reading_.emplace(currentFile());
}

bool LDLocalRecordManager::isReadOrReading() const
{
    const std::string path = currentFile();
    // `path_` starts empty, which no account's path is, so the first call counts as unread. A file
    // that may not be written also counts as unread, so that setting it aside is tried again at
    // the next access.
    const bool isRead = path == path_ && mayWrite_;
    return isRead || (reading_ && reading_->path() == path);
}

const Value& LDLocalRecordManager::getRecordList()
{
    std::string path = currentFile();
    if (path != path_ || !mayWrite_) {
        path_ = std::move(path);
        readFile();
    }
    return records_;
}

void LDLocalRecordManager::readFile()
{
    if (!reading_ || reading_->path() != path_)
        reading_.emplace(path_);
    std::optional<Value> document = reading_->take();
    reading_.reset();
    // A file that is absent, cannot be parsed or holds something other than an object gives an
    // empty list.
    const bool isSound = document && document->isDictionary();
    records_ = isSound ? std::move(*document) : Value::dictionary({});
    // The order matters: a sound or absent file needs nothing, and only a damaged one is set
    // aside. If that fails, writing stays barred, so the damaged file is not overwritten.
    mayWrite_ = isSound || !engine::writableFileExists(path_) || engine::setWritableFileAside(path_);
}

bool LDLocalRecordManager::addRecord(const std::string& title, LDGAME_MODEL mode, int currId, bool isThrow,
                                     const LDLocalPlayers& players, const std::vector<int>& dice)
{
    return store(unusedKey(), savedGameOf(title, mode, currId, isThrow, players, dice));
}

bool LDLocalRecordManager::updateRecord(const std::string& key, const std::string& title, LDGAME_MODEL mode,
                                        int currId, bool isThrow, const LDLocalPlayers& players,
                                        const std::vector<int>& dice)
{
    return store(getRecordList()[key].isDictionary() ? key : unusedKey(),
                 savedGameOf(title, mode, currId, isThrow, players, dice));
}

bool LDLocalRecordManager::removeRecord(const std::string& key)
{
    // The edit is made on a copy, which replaces the list only once it is written. A key that is
    // not found changes nothing, and the result is then that of writing the same list again.
    // Removing B from A, B, C, D leaves A, D, C.
    Value::Dictionary records = getRecordList().asDictionary();
    if (const auto found = std::ranges::find(records, key, &Value::Member::first); found != records.end()) {
        std::iter_swap(found, records.end() - 1);
        records.pop_back();
    }
    return saveDataToFile(std::move(records));
}

std::string LDLocalRecordManager::unusedKey()
{
    std::string key = getTime();
    // Two games may be saved within the same millisecond, so the key is counted up until it is
    // free: if 1000 and 1001 are taken, 1002 is used.
    while (!getRecordList()[key].isNull())
        key = std::to_string(std::stoll(key) + 1);
    return key;
}

// In place, for a copy of every saved game would cost more than writing them.
bool LDLocalRecordManager::store(const std::string& key, const LDSavedGame& game)
{
    const Value::Dictionary& games = getRecordList().asDictionary();
    const bool isNew = std::ranges::find(games, key, &Value::Member::first) == games.end();
    Value previous = records_[key];
    // The new record starts as a copy of the old one, so whatever `writeTo` does not set is kept.
    Value record = previous;
    game.writeTo(record);
    records_.set(key, std::move(record));
    if (write(records_))
        return true;

    if (isNew) {
        // A new key has to be erased, not set to null, or it would still count as a saved game.
        // This is the one path that copies the list.
        Value::Dictionary others = records_.asDictionary();
        std::erase_if(others, [&](const Value::Member& member) { return member.first == key; });
        records_ = std::move(others);
    } else {
        records_.set(key, std::move(previous));
    }
    return false;
}

bool LDLocalRecordManager::saveDataToFile(Value records)
{
    if (!write(records))
        return false;
    records_ = std::move(records);
    return true;
}

bool LDLocalRecordManager::write(const Value& records) const
{
    // Writes to `path_` and not to the current account's path, so a list can only go back to the
    // file it was read from.
    return mayWrite_ && engine::writeWritableFile(path_, engine::toJson(records));
}
