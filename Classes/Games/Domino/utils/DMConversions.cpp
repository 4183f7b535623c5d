/*
 * Turns the Domino server's protobuf messages into plain records. Tiles and accounts are copied
 * field by field, and a seated player's profile goes through the shared recordWithProfile before
 * the scores are added. Both kinds of result run through one template and differ there only in the
 * winner's round score and the score to rank by.
 */
#include "Games/Domino/utils/DMConversions.h"

#include "Games/common/PlayerProfile.h"

#include <algorithm>

namespace domino {
namespace {

using TileMessages = google::protobuf::RepeatedPtrField<ClientDomino::Domino>;

std::vector<int> idsOf(const TileMessages& tiles)
{
    std::vector<int> ids;
    for (const auto& tile : tiles)
        ids.push_back(tile.id());
    return ids;
}

// The two result messages name the winner's round score differently, so the caller reads it and
// passes it in. `score` points to the member by which the lines are ranked.
template <class Result>
std::vector<DM_ROUND_INFO> rankedLines(const Result& result, int winnerRoundScore, int DM_ROUND_INFO::*score)
{
    // The winner goes in first, so that the stable sort keeps it ahead of a loser with an equal
    // score.
    std::vector<DM_ROUND_INFO> lines{{.playerId = result.winnerid(),
                                      .nickName = result.winnernickname(),
                                      .total = result.winnerintergral(),
                                      .roundScore = winnerRoundScore,
                                      .exp = result.winnerexp(),
                                      .dominoIds = idsOf(result.winnerdomino())}};
    for (const auto& loser : result.losersinfo())
        lines.push_back({.playerId = loser.playerid(),
                         .nickName = loser.playernickname(),
                         .total = loser.playerintergral(),
                         .roundScore = loser.playerroundintergral(),
                         .exp = loser.exp(),
                         .dominoIds = idsOf(loser.dominoes())});
    // With the winner on 20 and losers on 35 and 20, the order becomes 35, the winner's 20, the
    // loser's 20.
    std::ranges::stable_sort(lines, std::greater{}, score);
    return lines;
}

} // namespace

DM_CARD_INFO toTile(const ClientDomino::Domino& tile)
{
    return {.id = tile.id(),
            .headNum = tile.headnum(),
            .tailNum = tile.tailnum(),
            .leftDominoId = tile.leftdominoid(),
            .rightDominoId = tile.rightdominoid(),
            .side = tile.side(),
            .topDomainoId = tile.topdomainoid(),
            .bottomDominoId = tile.bottomdominoid(),
            .deskSort = tile.desksort()};
}

std::vector<DM_CARD_INFO> toTiles(const TileMessages& tiles)
{
    std::vector<DM_CARD_INFO> records;
    for (const auto& tile : tiles)
        records.push_back(toTile(tile));
    return records;
}

DM_MY_INFO toMyInfo(const ClientDomino::PlayerInfo& account)
{
    // Matched by position, so this order must stay that of the fields in DM_MY_INFO.
    return {account.money(), account.gold(), account.exp(), account.isrecharged()};
}

DM_PLAYER_INFO toPlayerInfo(const ClientDomino::PlayerShowInfo& player)
{
    auto info = recordWithProfile<DM_PLAYER_INFO>(player.fplayerinfo());
    info.score = player.score();
    info.roundScore = player.roundscore();
    return info;
}

std::vector<DM_ROUND_INFO> toRankedLines(const ClientDomino::DominoRoundInfo& result)
{
    return rankedLines(result, result.roundintergral(), &DM_ROUND_INFO::roundScore);
}

std::vector<DM_ROUND_INFO> toRankedLines(const ClientDomino::DominoGameResult& result)
{
    return rankedLines(result, result.winnerroundintergral(), &DM_ROUND_INFO::total);
}

} // namespace domino
