/*
 * Converts a saved game between its Value record and typed structs, and judges whether it can be
 * played. fromValue and writeTo go down through the players to their pieces, with a read and a
 * write function for each level that must agree on the member names. isPlayable indexes the
 * players by idx and hands the resulting position to the rules.
 */
#include "Games/Ludo/offline/LDSavedGame.h"

#include "Games/Ludo/rules/LDPosition.h"

#include <functional>

using engine::Value;

namespace {

// Applies `convert` to each item in order. std::invoke lets it be a free function such as
// readPiece or a member function such as &Value::asInt. Empty input gives an empty vector.
template <class Items, class Convert>
auto mapped(const Items& items, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, const typename Items::value_type&>> converted;
    converted.reserve(items.size());
    for (const auto& item : items)
        converted.push_back(std::invoke(convert, item));
    return converted;
}

Value writePiece(const LD_CHESS_INFO& piece)
{
    return Value::dictionary({
        {"chessId", piece.chessId},
        {"chessColor", piece.chessColor},
        {"chessArea", piece.chessArea},
        {"gridPos", piece.gridPos},
        {"chessLinkId", piece.chessLinkId},
        {"isWin", piece.isWin},
    });
}

// A key that differs from writePiece's would raise no error: the member would quietly read as 0 or
// false.
LD_CHESS_INFO readPiece(const Value& piece)
{
    return {
        .chessId = piece["chessId"].asInt(),
        .chessColor = piece["chessColor"].asInt(),
        .chessArea = piece["chessArea"].asInt(),
        .gridPos = piece["gridPos"].asInt(),
        .chessLinkId = piece["chessLinkId"].asInt(),
        .isWin = piece["isWin"].asBool(),
    };
}

Value writePlayer(const LD_LOCAL_PLAYER_INFO& player)
{
    return Value::dictionary({
        {"idx", player.idx},
        {"nickname", player.nickname},
        {"sitNum", player.sitNum},
        {"isLeft", player.isLeft},
        {"isSuccess", player.isSuccess},
        {"rank", player.rank},
        {"isFighted", player.isFighted},
        {"dicNumVec", Value::Array(player.dicNumVec.begin(), player.dicNumVec.end())},
        {"chesses", mapped(player.chesses, writePiece)},
    });
}

LD_LOCAL_PLAYER_INFO readPlayer(const Value& player)
{
    return {
        .idx = player["idx"].asInt(),
        .nickname = player["nickname"].asString(),
        .sitNum = player["sitNum"].asInt(),
        .isLeft = player["isLeft"].asBool(),
        .chesses = mapped(player["chesses"].asArray(), readPiece),
        .dicNumVec = mapped(player["dicNumVec"].asArray(), &Value::asInt),
        .isFighted = player["isFighted"].asBool(),
        .isSuccess = player["isSuccess"].asBool(),
        .rank = player["rank"].asInt(),
    };
}

} // namespace

LDSavedGame LDSavedGame::fromValue(const Value& record)
{
    return {
        .title = record["title"].asString(),
        .mode = static_cast<LDGAME_MODEL>(record["mode"].asInt()),
        .currId = record["currId"].asInt(),
        .isThrow = record["isThrow"].asBool(),
        .players = mapped(record["playerArr"].asArray(), readPlayer),
    };
}

void LDSavedGame::writeTo(Value& record) const
{
    record.set("title", title);
    // Stored as the enumerator's number, so renumbering LDGAME_MODEL would change what existing
    // records mean.
    record.set("mode", static_cast<int>(mode));
    record.set("currId", currId);
    record.set("isThrow", isThrow);
    record.set("playerArr", mapped(players, writePlayer));
}

// emplace keeps the first player with a given idx and drops later ones, so the result can be
// smaller than `players`.
LDLocalPlayers LDSavedGame::playersByIdx() const
{
    LDLocalPlayers byIdx;
    for (const LD_LOCAL_PLAYER_INFO& player : players)
        byIdx.emplace(player.idx, player);
    return byIdx;
}

bool LDSavedGame::isPlayable() const
{
    const LDPosition position{.players = playersByIdx(), .model = mode, .currId = currId};
    // Ids 1, 2, 2 give two entries for three players, so such a record is refused before the rules
    // look at it.
    return position.players.size() == players.size() && ludo::isPlayable(position);
}
