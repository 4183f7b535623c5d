#pragma once

// From the Domino server's messages to the game's records.

#include "Games/Domino/utils/DMPlayerInfo.h"
#include "Games/Domino/utils/DMRoundInfo.h"
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"

namespace domino {

DM_CARD_INFO toTile(const ClientDomino::Domino& tile);
std::vector<DM_CARD_INFO> toTiles(const google::protobuf::RepeatedPtrField<ClientDomino::Domino>& tiles);

DM_MY_INFO toMyInfo(const ClientDomino::PlayerInfo& account);
DM_PLAYER_INFO toPlayerInfo(const ClientDomino::PlayerShowInfo& player);

/// The lines of a round, highest round score first; among equals the winner leads.
std::vector<DM_ROUND_INFO> toRankedLines(const ClientDomino::DominoRoundInfo& result);
/// The lines of a game, highest total first; among equals the winner leads.
std::vector<DM_ROUND_INFO> toRankedLines(const ClientDomino::DominoGameResult& result);

} // namespace domino
