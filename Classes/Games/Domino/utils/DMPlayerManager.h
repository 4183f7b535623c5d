#pragma once

#include "Games/Domino/utils/DMPlayerInfo.h"
#include "base/Service.h"

/// Finds the players of the running game by id. It keeps no record alive, and forgets one that is gone.
class DMPlayerManager {
public:
    static DMPlayerManager* getInstance() { return engine::lazyService(m_instance); }

    /// Replaces the players of the last game.
    void setPlayerInfoVec(const DMPlayerList& players);
    /// The first player with this id, or null.
    DMPlayerInfo* getPlayerMessage(int idx) const;

private:
    static inline DMPlayerManager* m_instance = nullptr;

    std::vector<std::weak_ptr<DMPlayerInfo>> playerInfoVec_;
};
