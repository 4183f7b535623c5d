/*
 * Lets a test act as the server of a Domino table: it builds the protobuf events a server would
 * send and pushes them to the client through `game`. `sitDown` comes first, because it makes the
 * connection and the scene that the other methods use. The event builders start from `event`, fill
 * in their own part and push it. The remaining methods read the result back, from the player's
 * hand on the table or from the play requests that the client has sent.
 */
#include "Games/Domino/DMTableTest.h"

#include "Games/Domino/utils/DMCardMapList.h"
#include "Games/Domino/utils/DMPlayerManager.h"
#include "Games/Domino/utils/DMWSController.h"

namespace proto = ClientDomino;

namespace {

// Side and desk sort are copied too, so the client receives the tile exactly as the test placed
// it.
void write(proto::Domino& message, const DM_CARD_INFO& tile)
{
    message.set_id(tile.id);
    message.set_headnum(tile.headNum);
    message.set_tailnum(tile.tailNum);
    message.set_side(tile.side);
    message.set_desksort(tile.deskSort);
}

std::shared_ptr<DMPlayerInfo> opponent(int id, const char* name, int seat)
{
    // The host is in the reserved .invalid domain, which does not resolve. Seat 2 gets "6.png".
    const std::string avatar = "https://avatars.quontaplay.invalid/" + std::to_string(3 * seat) + ".png";
    auto player =
        std::make_shared<DMPlayerInfo>(DM_PLAYER_INFO{.idx = id, .nikeName = name, .faceUrl = avatar});
    player->setSitNum(seat);
    return player;
}

} // namespace

void DMTableTest::sitDown(DMGAME_MODEL model, DMGAME_NUM num)
{
    // The own player comes first, and the one opposite is there in both sizes of game; the two at
    // the sides join only at a table of four.
    DMPlayerList players{std::make_shared<DMPlayerInfo>(DM_MY_INFO{.money = 24500, .gold = 120},
                                                        DM_PLAYER_INFO{.idx = MY_ID, .nikeName = "Layla"}),
                         opponent(TOP_ID, "Omar", 2)};
    if (num == DMGAME_NUM::FOUR)
        players.insert(players.end(),
                       {opponent(RIGHT_ID, "Maximiliana the Magnificent", 1), opponent(LEFT_ID, "سلمى", 3)});

    DMCardMapList::getInstance()->initMapData();
    // The manager and the scene receive the same player objects, so the list may be moved away
    // only in the last call.
    DMPlayerManager::getInstance()->setPlayerInfoVec(players);
    player().setRoomId(ROOM_ID);
    DMWSController::getInstance()->ticketLogin("127.0.0.1:9021", MY_ID, "ticket", ROOM_ID);
    // Takes the connection that the login has just opened, before the scene exists, so that later
    // pushes have somewhere to go.
    game.accept();
    run(DMGameSceneOnLine::createWithModelAndNum(BET, model, num, std::move(players)));
}

DMTableTest::Event DMTableTest::event(proto::GameEvent kind, int playerId)
{
    Event message;
    message.set_event(kind);
    message.set_idx(playerId);
    return message;
}

void DMTableTest::deal(const std::map<int, Tiles>& hands, proto::GameStatus status)
{
    Event message = event(proto::DOMINO_INFO);
    message.set_status(status);
    // A map runs in the order of its keys, so the hands are sent by rising player id and not by
    // seat. A player with no tiles still gets an entry.
    for (const auto& [playerId, tiles] : hands) {
        auto& hand = *message.add_playdominoed();
        hand.set_playerid(playerId);
        for (const DM_CARD_INFO& tile : tiles)
            write(*hand.add_dominoes(), tile);
    }
    game.push(message);
}

void DMTableTest::turnOf(int playerId, proto::PlayerTurnStatus status)
{
    Event message = event(proto::GAME_PLAYER_STATUS_CHANGE, playerId);
    message.set_ptstatus(status);
    game.push(message);
}

// Checks nothing: a side or desk sort that does not fit is sent as it is.
void DMTableTest::reportPlay(int playerId, const DM_CARD_INFO& tile)
{
    Event message = event(proto::DOMINO_AUTO_PLAY, playerId);
    write(*message.mutable_autoplaydomino(), tile);
    game.push(message);
}

void DMTableTest::play(int playerId, const DM_CARD_INFO& tile, int end)
{
    // The ends are those of the client's desk at this moment, so a tile it has not laid yet cannot
    // be joined.
    const auto ends = desk().openEnds();
    const auto open = std::ranges::find(ends, end, &domino::OpenEnd::deskSort);
    // An end that is not open falls back to the lead's placing. That is right for an empty desk,
    // but on a laid one it also happens for an end that does not exist, so pass one that is open.
    reportPlay(playerId, open == ends.end() ? domino::asLead(tile) : domino::laidAgainst(tile, *open));
}

void DMTableTest::draw(int playerId, const Tiles& tiles)
{
    Event message = event(proto::DOMINO_AUTO_FILL, playerId);
    for (const DM_CARD_INFO& tile : tiles)
        write(*message.add_autofilldomino(), tile);
    game.push(message);
}

void DMTableTest::endRound(const std::vector<DM_ROUND_INFO>& lines, int round)
{
    Event message = event(proto::GAME_SHOW_RESULT);
    message.set_status(proto::GAME_ROUNT_RESULT);
    auto& result = *message.mutable_roundresut();
    result.set_roundnum(round);

    // The list must not be empty. The winner has fields of its own in the message, and the other
    // lines go in as losers.
    const DM_ROUND_INFO& winner = lines.front();
    result.set_winnerid(winner.playerId);
    result.set_winnernickname(winner.nickName);
    result.set_winnerintergral(winner.total);
    result.set_roundintergral(winner.roundScore);
    result.set_winnerexp(winner.exp);
    // The tiles left in a hand are sent by id alone, without their pips.
    for (int id : winner.dominoIds)
        result.add_winnerdomino()->set_id(id);

    // A single line leaves an empty span, and so a result without losers.
    for (const DM_ROUND_INFO& line : std::span(lines).subspan(1)) {
        auto& loser = *result.add_losersinfo();
        loser.set_playerid(line.playerId);
        loser.set_playernickname(line.nickName);
        loser.set_playerintergral(line.total);
        loser.set_playerroundintergral(line.roundScore);
        loser.set_exp(line.exp);
        for (int id : line.dominoIds)
            loser.add_dominoes()->set_id(id);
    }
    game.push(message);
}

void DMTableTest::chat(int playerId, const std::string& text)
{
    proto::GameRoomPlayerChatToAllRequestAndResponse message;
    message.set_idx(playerId);
    message.set_msg(text);
    game.push(message);
}

DMCardItem& DMTableTest::inHand(const DM_CARD_INFO& tile) const
{
    // Throws instead of returning null, so a wrong tile ends the test with its id and not with a
    // crash.
    DMCardItem* item = table().handOf(MY_ID)->findTile(tile.id);
    if (!item)
        throw std::runtime_error("the hand has no tile " + std::to_string(tile.id));
    return *item;
}

std::vector<int> DMTableTest::playable() const
{
    std::vector<int> ids;
    for (const DMCardItem* item : table().handOf(MY_ID)->tiles()) {
        // Grey and touchable must be opposites. A mismatch is recorded as a failure with the
        // tile's id, and the loop goes on to the rest.
        EXPECT_NE(item->isGray(), item->isTouchEnabled()) << "tile " << item->tag();
        if (!item->isGray())
            ids.push_back(item->tag());
    }
    return ids;
}

std::vector<DMTableTest::Play> DMTableTest::plays() const
{
    std::vector<Play> sent;
    // Reduces each request to three numbers, so that a test can compare the list as a whole.
    for (const auto& request : game.sent<proto::GameOperateRequest>())
        sent.push_back({request.dominoid(), request.sidedominoid(), request.desksort()});
    return sent;
}
