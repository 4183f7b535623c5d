#pragma once

#include "base/Service.h"

#include <string>
#include <vector>

/// A level, from `minExperience` up to but not including `maxExperience`.
struct LevelInfo {
    int id = 0;
    int minExperience = 0;
    int maxExperience = 0;

    bool operator==(const LevelInfo&) const = default;
};

/// The table of experience levels. The shipped one is copied to the writable folder once, and that
/// copy is read from then on.
class ExpManager {
public:
    static ExpManager* getInstance() { return engine::lazyService(m_instance); }

    ExpManager();

    /// The first level that holds `exp`; all zeros when there is none.
    LevelInfo getLevelData(int exp);
    /// Reads the table; a file that is no table leaves the list as it was.
    void initLevelList();

    /// Copies the shipped file `name`, unless it is there.
    void copyFileToWritablePath(const std::string& name);
    /// Replaces the writable table whole or not at all.
    void writeDataToFile(const std::string& text);

private:
    static inline ExpManager* m_instance = nullptr;

    std::vector<LevelInfo> levels_;
};
