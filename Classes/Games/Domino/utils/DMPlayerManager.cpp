/*
 * Looks players up through weak references; a returned pointer is good only while the player list
 * still owns the player.
 */
#include "Games/Domino/utils/DMPlayerManager.h"

void DMPlayerManager::setPlayerInfoVec(const DMPlayerList& players)
{
    playerInfoVec_.assign(players.begin(), players.end());
}

DMPlayerInfo* DMPlayerManager::getPlayerMessage(int idx) const
{
    for (const auto& entry : playerInfoVec_)
        if (const auto player = entry.lock(); player && player->getId() == idx)
            return player.get();
    return nullptr;
}
