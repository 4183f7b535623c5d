/*
 * Runs a table as a chain of timed steps. deal() leads to beginTurn(), which draws, passes or
 * opens the turn; a play or a pass leads through endTurn() to the next turn, or to the round's
 * result and a new deal, or to the end of the game. next() keeps a single pending step in
 * nextStep_, so a request and the countdown cannot both move the same turn. isTurnOpen_ marks the
 * time in which a request to play is accepted.
 */
#include "domino/DominoRoom.h"

#include "Games/Domino/rules/DMTileSet.h"
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"

namespace standin {
namespace {

namespace proto = ClientDomino;

// The pauses in which a client shows each step.
constexpr double DEAL_SECONDS = 1;
constexpr double PLAY_SECONDS = 0.5;
constexpr double PASS_SECONDS = 0.8;
constexpr double LAST_LOOK_SECONDS = 1.5;
constexpr double ROUND_RESULT_SECONDS = 3.5;
/// Drawn tiles fall for longer the further along the hand they land.
constexpr double DRAW_SECONDS = 0.3;
constexpr double DRAW_SECONDS_PER_TILE_HELD = 0.08;
constexpr double BOT_SECONDS = 0.9;

void describeTile(proto::Domino& message, const DM_CARD_INFO& tile)
{
    message.set_id(tile.id);
    message.set_headnum(tile.headNum);
    message.set_tailnum(tile.tailNum);
    message.set_side(tile.side);
    message.set_desksort(tile.deskSort);
}

void describeTiles(google::protobuf::RepeatedPtrField<proto::Domino>& messages,
                   const DominoGame::Tiles& tiles)
{
    for (const DM_CARD_INFO& tile : tiles)
        describeTile(*messages.Add(), tile);
}

} // namespace

DominoRoom::DominoRoom(const RoomSetup& setup) : Room(setup), game_(DMGAME_MODEL{terms().mode}, seatCount())
{
}

void DominoRoom::greet(int seat)
{
    proto::LoginResponse login;
    describeAccount(*login.mutable_palyerinfo(), seat);
    send(seat, login);

    proto::QuickEnterRoomResponse room;
    room.set_roomid(id());
    room.set_cost(terms().stake);
    room.set_sceneid(0);
    room.set_gametype(terms().mode);
    for (int each = 0; each < seatCount(); ++each)
        describeSeat(*room.mutable_player()->add_player(), each);
    send(seat, room);
}

void DominoRoom::start()
{
    next(HAND_OVER_SECONDS, &DominoRoom::deal);
}

void DominoRoom::onRequest(int seat, const Frame& frame)
{
    const auto request = frame.as<proto::GameOperateRequest>();
    requireRoom(request.roomid());

    // If every check passes, this is sent as it stands; check() fills in the result and the code
    // for a failure.
    proto::GameOperateResponse answer;
    answer.set_type(proto::DOMINO);
    answer.set_roomid(id());
    answer.set_op(proto::DOMINO_PLAY);
    // The first condition to fail answers the client and then throws, so each check can rely on
    // those before it.
    const auto check = [&](bool condition, proto::ErrorCode code, const std::string& otherwise) {
        if (condition)
            return;
        answer.set_result(proto::FAILED);
        answer.set_code(code);
        send(seat, answer);
        throw Refusal(otherwise);
    };

    const DominoGame::Move move{request.dominoid(), request.sidedominoid(), request.desksort()};
    check(request.type() == proto::DOMINO && request.op() == proto::DOMINO_PLAY, proto::DOMINO_PLAY_ERR,
          "it is not a play of Domino");
    // This has to come before the check of the moves, since moves() lists those of the seat whose
    // turn it is, whoever is asking.
    check(isWaitingFor(seat), proto::DOMINO_PLAY_NOTALLOW, "it is not the player's turn");
    check(std::ranges::count(game_.player(seat).hand, move.tileId, &DM_CARD_INFO::id) > 0,
          proto::GET_DOMINO_ERR, "the player does not hold the tile");
    // All three fields must match a listed move, so a lead has to carry an endTileId of 0 and
    // FRONT.
    check(std::ranges::count(game_.moves(), move) > 0, proto::DOMINO_CONNECT_ERR,
          "the tile may not be laid there");

    // The answer is sent first, so the player is told of the acceptance before the play is
    // broadcast.
    send(seat, answer);
    play(move);
}

void DominoRoom::onSeatLeft(int seat)
{
    // This swaps the running countdown for the short pause of a bot, so the others need not sit
    // out the 8 seconds. For a seat that is not being waited for, openTurn() picks the pause when
    // its turn comes.
    if (isWaitingFor(seat))
        next(BOT_SECONDS, &DominoRoom::playBestMove);
}

void DominoRoom::next(double seconds, void (DominoRoom::*step)())
{
    // Without this, a tile played after 3 seconds would leave the countdown running, and it would
    // play another move at 8. If the step has already run, or none was set, cancelling does
    // nothing.
    timers().cancel(nextStep_);
    nextStep_ = timers().after(seconds, std::bind_front(step, this));
}

void DominoRoom::deal()
{
    DominoGame::Tiles tiles = domino::tileSet();
    random().shuffle(tiles);
    game_.deal(std::move(tiles));

    // The event is made after game_.deal(), which sets the round and the turn that newEvent()
    // copies.
    auto event = newEvent(proto::DOMINO_INFO);
    event.set_status(game_.round() == 1 ? proto::GAME_START : proto::GAME_ING);
    for (int seat = 0; seat < seatCount(); ++seat) {
        proto::PlayerAndDominoes& hand = *event.add_playdominoed();
        hand.set_playerid(playerId(seat));
        describeTiles(*hand.mutable_dominoes(), game_.player(seat).hand);
    }
    // Clients only count the boneyard, so they are not told what it holds.
    describeTiles(*event.mutable_remaindominoes(), DominoGame::Tiles(game_.boneyard().size()));
    broadcast(event);
    next(DEAL_SECONDS, &DominoRoom::beginTurn);
}

/// Only a play stops a client's countdown, so a turn is announced only once there is something to play.
void DominoRoom::beginTurn()
{
    // After a draw this step runs again. By then either a tile fits or the boneyard is empty, so
    // draw() gives nothing and the turn is opened or passed.
    if (const DominoGame::Tiles drawn = game_.draw(); !drawn.empty())
        draw(drawn);
    else if (game_.moves().empty())
        pass();
    else
        openTurn();
}

void DominoRoom::draw(const DominoGame::Tiles& tiles)
{
    auto event = newEvent(proto::DOMINO_AUTO_FILL);
    describeTiles(*event.mutable_autofilldomino(), tiles);
    broadcast(event);

    // The hand already includes the drawn tiles: 7 held and 3 drawn make 10, for a pause of 0.3 +
    // 0.08 * 10 = 1.1 seconds.
    const auto held = static_cast<double>(game_.player(game_.turn()).hand.size());
    next(DRAW_SECONDS + DRAW_SECONDS_PER_TILE_HELD * held, &DominoRoom::beginTurn);
}

void DominoRoom::pass()
{
    // The event is made before game_.pass() moves the turn on, or it would name the next player as
    // the one who passes.
    auto event = newEvent(proto::GAME_PLAYER_STATUS_CHANGE);
    event.set_ptstatus(proto::DOMINO_PASS_SELF);
    broadcast(event);
    game_.pass();
    endTurn(PASS_SECONDS);
}

void DominoRoom::openTurn()
{
    auto event = newEvent(proto::GAME_PLAYER_STATUS_CHANGE);
    event.set_ptstatus(proto::DOMINO_PLAY_START);
    broadcast(event);
    isTurnOpen_ = true;
    // For a person this is the countdown, and the best move is played for them if it runs out.
    next(isPlayedByBot(game_.turn()) ? BOT_SECONDS : TURN_SECONDS, &DominoRoom::playBestMove);
}

void DominoRoom::play(const DominoGame::Move& move)
{
    // The turn is closed before game_.play() moves it on. Left open, it would let the next seat
    // play during the pause, before its turn is announced.
    isTurnOpen_ = false;
    // As newEvent() copies the current turn, it has to run before game_.play() for the event to
    // name whoever laid the tile.
    auto event = newEvent(proto::DOMINO_AUTO_PLAY);
    describeTile(*event.mutable_autoplaydomino(), game_.play(move));
    event.set_desksort(move.deskSort);
    broadcast(event);
    endTurn(PLAY_SECONDS);
}

void DominoRoom::endTurn(double pause)
{
    // Once the round has a winner, the caller's pause gives way to the longer last look at the
    // desk.
    if (!game_.roundWinner())
        next(pause, &DominoRoom::beginTurn);
    else
        next(LAST_LOOK_SECONDS, game_.isOver() ? &DominoRoom::endGame : &DominoRoom::endRound);
}

// A template, because the results of a round and of a game are separate fields of the event, both
// filled through the same setters.
template <class Result>
void DominoRoom::describeResult(Result& result, int winner) const
{
    const DominoGame::Player& won = game_.player(winner);
    result.set_roundnum(game_.round());
    result.set_winnerid(playerId(winner));
    result.set_winnernickname(player(winner).nickname);
    result.set_winnerintergral(won.total);
    result.set_roundintergral(won.roundScore);
    result.set_winnerroundintergral(won.roundScore);
    result.set_winnerexp(EXPERIENCE_PER_GAME);
    // This is empty if the winner went out, and otherwise shows the tiles still held, as after a
    // blocked round.
    describeTiles(*result.mutable_winnerdomino(), won.hand);

    // The losers are listed by their totals, not by seat.
    for (const int seat : game_.ranking()) {
        if (seat == winner)
            continue;
        proto::PlayerDomino& line = *result.add_losersinfo();
        line.set_playerid(playerId(seat));
        line.set_playernickname(player(seat).nickname);
        line.set_playerintergral(game_.player(seat).total);
        line.set_playerroundintergral(game_.player(seat).roundScore);
        line.set_exp(EXPERIENCE_PER_GAME);
        describeTiles(*line.mutable_dominoes(), game_.player(seat).hand);
    }
}

void DominoRoom::endRound()
{
    auto event = newEvent(proto::GAME_SHOW_RESULT);
    event.set_status(proto::GAME_ROUNT_RESULT);
    // The winner can be dereferenced because endTurn() sets this step only when the round has one.
    describeResult(*event.mutable_roundresut(), *game_.roundWinner());
    broadcast(event);
    next(ROUND_RESULT_SECONDS, &DominoRoom::deal);
}

void DominoRoom::endGame()
{
    // The game goes to the highest total, which may belong to another seat than the one that won
    // the last round.
    const std::vector<int> ranking = game_.ranking();
    auto event = newEvent(proto::GAME_SHOW_RESULT);
    event.set_status(proto::GAME_RESULT);
    describeResult(*event.mutable_gresut(), ranking.front());
    // A client shows these coins as its own player's gain.
    for (int place = 0; place < seatCount(); ++place) {
        // Here `place` is a rank and ranking[place] the seat that reached it. One event serves all
        // seats, so the prize is overwritten before each send.
        event.mutable_gresut()->set_wingoldnum(prize(place));
        send(ranking[place], event);
    }
    // No further step is set, which ends the chain that next() kept going.
    settle(ranking);
}

/// It names the player whose turn it is.
proto::GameEventResponse DominoRoom::newEvent(proto::GameEvent kind) const
{
    proto::GameEventResponse event;
    event.set_type(proto::DOMINO);
    event.set_roomid(id());
    event.set_event(kind);
    event.set_idx(playerId(game_.turn()));
    event.set_roundnum(game_.round());
    return event;
}

} // namespace standin
