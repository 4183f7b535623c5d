#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "Games/Ludo/rules/LDRecords.h"
#include "base/Value.h"

/// One saved game as its file holds it, which after damage may be no game that can be played.
struct LDSavedGame {
    /// Members that are missing read as 0, false or empty.
    static LDSavedGame fromValue(const engine::Value& record);
    /// Keeps whatever else `record` holds, and the order of its members.
    void writeTo(engine::Value& record) const;

    LDLocalPlayers playersByIdx() const;
    /// Whether play can have led to it.
    bool isPlayable() const;

    std::string title;
    LDGAME_MODEL mode = LDGAME_MODEL::CLASSIC;
    int currId = 0;
    bool isThrow = false;
    std::vector<LD_LOCAL_PLAYER_INFO> players{};
};
