#pragma once

#include "base/Service.h"

#include <string>
#include <vector>

/// The share of the pot, 0 to 1, for a finishing rank.
struct SettlementInfo {
    int rankNum = 0;
    float rankPercent = 0;
};

/// Keeps the API's latest settlement answers in the writable folder, where the shipped defaults stand
/// in until they come. A table is read once it is asked for, and then kept.
class SettlementManager {
public:
    /// Holds the answer to calls::SETTLEMENT_PERCENT.
    static constexpr const char* RANK_FILE = "settlement1.txt";
    /// Holds the answer to calls::GAME_LIST.
    static constexpr const char* ROYALTY_FILE = "settlement2.txt";

    static SettlementManager* getInstance() { return engine::lazyService(m_instance); }

    SettlementManager();

    /// Replaces the file whole or not at all, without looking at `content`.
    void writeDataToFile(const std::string& content, const std::string& fileName);
    /// Copies the shipped default, unless the file is there.
    void copyFileToWritablePath(const std::string& fileName);

    std::vector<SettlementInfo> getLudo4();
    /// Reads the royalties. The argument is not looked at.
    void getRoyaltyData(const std::string& = {});
    /// 0.05 until the royalties of both games are read.
    float getLudoRoyalty() const { return royaltyOf(0); }
    float getDominoRoyalty() const { return royaltyOf(1); }

private:
    float royaltyOf(std::size_t game) const;

    static inline SettlementManager* m_instance = nullptr;

    std::vector<SettlementInfo> ranks_;
    std::vector<float> royalties_;
};
