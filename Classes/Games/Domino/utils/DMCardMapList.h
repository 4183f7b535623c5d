#pragma once

#include "base/Service.h"

#include <map>

struct DM_CARD_MAPLIST {
    int cardId = 0;
    int head = 0;
    int tail = 0;
};

/// The pips of each tile, for messages that name tiles by id alone.
class DMCardMapList {
public:
    static DMCardMapList* getInstance() { return engine::lazyService(m_ldDmCardController); }

    /// Fills the table, which starts empty.
    void initMapData();
    /// All zeros for an id that names no tile.
    DM_CARD_MAPLIST getByCardIdData(int id) const;

private:
    static inline DMCardMapList* m_ldDmCardController = nullptr;

    std::map<int, DM_CARD_MAPLIST> tiles_;
};
