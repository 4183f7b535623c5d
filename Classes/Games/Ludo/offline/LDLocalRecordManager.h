#pragma once

#include "Games/Ludo/offline/LDSavedGame.h"
#include "base/Service.h"
#include "storage/JsonFileReading.h"

#include <optional>

/// The saved offline games of whoever is logged in: one JSON object, in one file for each account.
/// A change that cannot be written returns false and leaves both the list and the file as they were.
class LDLocalRecordManager {
public:
    static LDLocalRecordManager* getInstance() { return engine::lazyService(m_instance); }
    /// The writable file that holds the saved games of account `idx`.
    static std::string fileOf(int idx) { return std::to_string(idx) + ".txt"; }

    /// Begins to read the file of whoever is logged in, unless it has been read, so that the list can
    /// open without waiting for it.
    void readAhead();
    /// Whether the file of whoever is logged in has been read, or is being read, so that the list can
    /// be had without reading it all on the spot.
    bool isReadOrReading() const;

    int getRecordNum() { return static_cast<int>(getRecordList().asDictionary().size()); }
    /// A dictionary of saved games, each under the time of its first save in milliseconds.
    const engine::Value& getRecordList();

    /// `dice` are those that player `currId` has yet to use.
    [[nodiscard]] bool addRecord(const std::string& title, LDGAME_MODEL mode, int currId, bool isThrow,
                                 const LDLocalPlayers& players, const std::vector<int>& dice);
    /// Replaces a game in its place, or adds it under a new key if it is there no longer.
    [[nodiscard]] bool updateRecord(const std::string& key, const std::string& title, LDGAME_MODEL mode,
                                    int currId, bool isThrow, const LDLocalPlayers& players,
                                    const std::vector<int>& dice);
    /// The last game takes the place of the one removed.
    [[nodiscard]] bool removeRecord(const std::string& key);

private:
    static std::string currentFile();
    void readFile();
    std::string unusedKey();
    bool store(const std::string& key, const LDSavedGame& game);
    bool saveDataToFile(engine::Value records);
    bool write(const engine::Value& records) const;

    static inline LDLocalRecordManager* m_instance = nullptr;

    /// The file from which `records_` was read.
    std::string path_;
    engine::Value records_;
    std::optional<engine::JsonFileReading> reading_;
    /// False while a damaged file that could not be set aside is in the way.
    bool mayWrite_ = true;
};
