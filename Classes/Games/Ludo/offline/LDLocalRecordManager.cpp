#include "Games/Ludo/offline/LDLocalRecordManager.h"

#include "core/account/PlayerLoginInfo.h"
#include "core/utils/TimeUtils.h"
#include "storage/Files.h"
#include "storage/Json.h"

#include <algorithm>

using engine::Value;

namespace {

LDSavedGame savedGameOf(const std::string& title, LDGAME_MODEL mode, int currId, bool isThrow,
                        const LDLocalPlayers& players, const std::vector<int>& dice)
{
    LDSavedGame game{title, mode, currId, isThrow};
    for (const auto& [idx, player] : players)
        game.players.emplace_back(player).dicNumVec = idx == currId ? dice : std::vector<int>();
    return game;
}

} // namespace

const Value& LDLocalRecordManager::getRecordList()
{
    std::string path = std::to_string(PlayerLoginInfo::getInstance()->getIdx()) + ".txt";
    if (path != path_ || !mayWrite_) {
        path_ = std::move(path);
        readFile();
    }
    return records_;
}

void LDLocalRecordManager::readFile()
{
    std::optional<Value> document = engine::parseJson(engine::readWritableFile(path_).value_or(""));
    const bool isSound = document && document->isDictionary();
    records_ = isSound ? std::move(*document) : Value::dictionary({});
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
    while (!getRecordList()[key].isNull())
        key = std::to_string(std::stoll(key) + 1);
    return key;
}

bool LDLocalRecordManager::store(const std::string& key, const LDSavedGame& game)
{
    Value records = getRecordList();
    Value record = records[key];
    game.writeTo(record);
    records.set(key, std::move(record));
    return saveDataToFile(std::move(records));
}

bool LDLocalRecordManager::saveDataToFile(Value records)
{
    if (!mayWrite_ || !engine::writeWritableFile(path_, engine::toJson(records)))
        return false;
    records_ = std::move(records);
    return true;
}
