#include "Hall/utils/SettlementManager.h"

#include "Hall/utils/TableFiles.h"

using engine::Value;

namespace {

constexpr float DEFAULT_ROYALTY = 0.05F;
constexpr std::size_t GAME_COUNT = 2;

float fractionOf(const Value& percent)
{
    return static_cast<float>(percent.asInt()) / 100;
}

} // namespace

SettlementManager::SettlementManager()
{
    copyFileToWritablePath(RANK_FILE);
    copyFileToWritablePath(ROYALTY_FILE);
}

void SettlementManager::writeDataToFile(const std::string& content, const std::string& fileName)
{
    writeTableFile(fileName, content);
}

void SettlementManager::copyFileToWritablePath(const std::string& fileName)
{
    copyDefaultTableFile(fileName);
}

std::vector<SettlementInfo> SettlementManager::getLudo4()
{
    if (ranks_.empty()) {
        for (const Value& row : readTableRows(RANK_FILE).value_or(Value::Array()))
            ranks_.push_back({row["rankNum"].asInt(), fractionOf(row["rankPercent"])});
    }
    return ranks_;
}

void SettlementManager::getRoyaltyData(const std::string&)
{
    if (royalties_.empty()) {
        for (const Value& row : readTableRows(ROYALTY_FILE).value_or(Value::Array()))
            royalties_.push_back(fractionOf(row["royalty"]));
    }
}

float SettlementManager::royaltyOf(std::size_t game) const
{
    return royalties_.size() >= GAME_COUNT ? royalties_[game] : DEFAULT_ROYALTY;
}
