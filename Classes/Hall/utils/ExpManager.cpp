#include "Hall/utils/ExpManager.h"

#include "Hall/utils/TableFiles.h"

#include <algorithm>

namespace {

constexpr const char* LEVEL_FILE = "level.txt";

} // namespace

ExpManager::ExpManager()
{
    copyFileToWritablePath(LEVEL_FILE);
}

LevelInfo ExpManager::getLevelData(int exp)
{
    if (levels_.empty())
        initLevelList();
    const auto found = std::ranges::find_if(levels_, [exp](const LevelInfo& level) {
        return level.minExperience <= exp && exp < level.maxExperience;
    });
    return found == levels_.end() ? LevelInfo() : *found;
}

void ExpManager::initLevelList()
{
    const auto rows = readTableRows(LEVEL_FILE);
    if (!rows)
        return;
    levels_.clear();
    for (const engine::Value& row : *rows)
        levels_.push_back({row["id"].asInt(), row["minExperience"].asInt(), row["maxExperience"].asInt()});
}

void ExpManager::copyFileToWritablePath(const std::string& name)
{
    copyDefaultTableFile(name);
}

void ExpManager::writeDataToFile(const std::string& text)
{
    writeTableFile(LEVEL_FILE, text);
}
