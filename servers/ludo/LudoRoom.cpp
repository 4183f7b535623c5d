/*
 * Runs a Ludo game as a cycle between the rules and one timer. A call to the rules returns a step;
 * `play` stores its position and announces its events, and an announcement sets the wait whose
 * callback makes the next call. A player's request cuts that wait short, once the seat and the
 * phase have been matched against `position_`. People who let their time run out are put in trust
 * and played for as bots are, until they act again.
 */
#include "ludo/LudoRoom.h"

#include "ludo/LudoBot.h"
#include "ludo/LudoMessages.h"

namespace standin {

namespace {

constexpr double BOT_SECONDS = 0.6;
/// The die's tumble, and a moment to read it.
constexpr double ROLL_SECONDS = 1.2;
/// The client's one-second ring, and time for a late tap to arrive.
constexpr double RETHROW_SECONDS = 1.2;
constexpr double STEP_SECONDS = 0.165;
/// The longest way back to a yard.
constexpr double GLIDE_SECONDS = 1.4;
// The pause between the end of a walk and the rules' next step.
constexpr double REST_SECONDS = 0.25;

LDSquare squareOfPiece(const LDPosition& position, int chessId)
{
    for (const auto& [seat, player] : position.players) {
        // Piece ids must be unique across the table, as the first match is taken whoever owns it.
        const auto piece = std::ranges::find(player.chesses, chessId, &LD_CHESS_INFO::chessId);
        if (piece != player.chesses.end())
            return ludo::squareOf(*piece);
    }
    // Not a Refusal, so `onRequest` does not turn it into a failure answer: no client caused it.
    throw std::logic_error("the rules moved a piece that nobody has");
}

double travelSeconds(LDSquare from, LDSquare to)
{
    if (to.isYard())
        return GLIDE_SECONDS;
    // `value()` throws if the rules know no walk between the two squares.
    return STEP_SECONDS * static_cast<double>(ludo::walkBetween(from, to).value().size());
}

} // namespace

LudoRoom::LudoRoom(const RoomSetup& setup) : Room(setup)
{
    position_.model = LDGAME_MODEL{terms().mode};
    position_.demandsCapture = position_.model == LDGAME_MODEL::MASTER;

    const int firstColour = random().between(0, LDSquare::AREAS - 1);
    for (int seat = 0; seat < seatCount(); ++seat) {
        // Spreads the seats evenly round the board from a random first colour. If AREAS is 4, two
        // seats starting at colour 3 get 3 and 1, which are opposite. Multiplying before dividing
        // keeps the colours distinct as long as there are no more seats than areas.
        const int colour = (firstColour + seat * LDSquare::AREAS / seatCount()) % LDSquare::AREAS;
        position_.players[seat] = {.idx = seat, .sitNum = colour, .chesses = ludo::yardPieces(colour)};
    }
}

void LudoRoom::greet(int seat)
{
    table::LoginResponse login;
    describeAccount(*login.mutable_palyerinfo(), seat);
    send(seat, login);

    table::QuickEnterRoomResponse room;
    room.set_roomid(id());
    room.set_showroomid(id());
    room.set_roomtype(static_cast<table::RoomType>(terms().mode));
    room.set_group(table::SPORTS_MODE);
    room.set_ispublic(1);
    room.set_cost(terms().stake);
    room.set_sceneid(0);
    for (int other = 0; other < seatCount(); ++other) {
        table::PlayerShowInfo& info = *room.mutable_player()->add_player();
        describeSeat(info, other);
        // The seat number, unlike `sitNum` in the position, which holds the colour.
        info.set_sitnum(other);
    }
    send(seat, room);
}

void LudoRoom::start()
{
    table::GamePlayerColorSelectResponse draw;
    for (const auto& [seat, player] : position_.players)
        describeColour(*draw.add_pcolor(), playerId(seat), player);
    broadcast(draw);
    wait(HAND_OVER_SECONDS + BOT_SECONDS, [this] { play(ludo::start(position_, true)); });
}

void LudoRoom::onSeatLeft(int seat)
{
    // Sets the wait again because its length depends on who plays the seat: if a bot does now, 10
    // s become 0.6 s. In the other phases the timer is pacing a roll or a walk, and replacing it
    // would lose the step that follows.
    if (isWaitingFor(seat))
        awaitPlayer();
}

void LudoRoom::onRequest(int seat, const Frame& frame)
{
    // Parsed outside the `try`, because the failure answer names the operation that was asked for.
    const auto request = frame.as<table::GameOperateRequest>();
    try {
        requireRoom(request.roomid());
        requirePlayer(seat, request.idx());
        serve(seat, request);
    } catch (const Refusal&) {
        auto answer = operateMessage(playerId(seat), request.operate());
        answer.set_result(table::FAILED);
        send(seat, answer);
        // The client has its answer, but the caller must still learn of the refusal.
        throw;
    }
}

void LudoRoom::serve(int seat, const table::GameOperateRequest& request)
{
    switch (request.operate()) {
    case table::THROW:
        requireTurn(seat, LDPhase::Throw);
        // This may start a new countdown, which the wait for the die then replaces.
        cancelTrust(seat);
        return throwDie();
    case table::RESET_THROW:
        requireTurn(seat, LDPhase::Roll);
        // The phase is not enough, since it does not tell whether the offer was made or has run
        // out.
        require(isRethrowOffered_, "no rethrow is on offer");
        // Paid last, so a rethrow that is refused for another reason costs nothing.
        require(spendDiamonds(seat, RETHROW_COST), "the player has too few diamonds");
        return rethrow();
    case table::CHOOSE_CHESS: {
        requireTurn(seat, LDPhase::Choice);
        // The link is not taken from the request. The move as a whole must equal one that the
        // rules list now.
        const LD_MOVE_DATA move{request.chessid(), LD_NO_LINK, request.area(), request.gridposition(),
                                request.choosenum()};
        require(std::ranges::count(ludo::legalMoves(position_), move) > 0, "the move is not legal");
        cancelTrust(seat);
        return choose(move);
    }
    case table::SYSTEM_TRUST_CANCEL:
        return cancelTrust(seat);
    default:
        throw Refusal("a Ludo table has no such operation");
    }
}

void LudoRoom::requireTurn(int seat, LDPhase phase) const
{
    require(seat == position_.currId && phase == position_.phase, "it is out of turn");
}

/// Clients ask for this at every touch, so it is no mistake when there is nothing to cancel.
void LudoRoom::cancelTrust(int seat)
{
    if (inTrust_.erase(seat) == 0)
        return;
    broadcast(operateMessage(playerId(seat), table::SYSTEM_TRUST_CANCEL));
    // Gives the person a full countdown in place of the short automatic wait. Outside their turn
    // to act, the running wait must be left alone.
    if (isWaitingFor(seat))
        awaitPlayer();
}

void LudoRoom::play(ludo::Step step)
{
    // Replaced before the events are announced, so the announcements read the new position and
    // find the old one in `before_`.
    before_ = std::exchange(position_, std::move(step.position));
    for (const ludo::Event& event : step.events) {
        // An event can end the game halfway through the list; those after it would start timers
        // for a game that is over.
        if (!isSettled())
            std::visit([this](const auto& happened) { announce(happened); }, event);
    }
}

void LudoRoom::announce(const ludo::ThrowAsked& /*event*/)
{
    announceStatus(table::THROW_START);
    awaitPlayer();
}

void LudoRoom::announce(const ludo::DieThrown& event)
{
    auto message = operateMessage(playerId(event.idx), table::THROW);
    message.set_thrownum(event.num);
    broadcast(message);
    wait(ROLL_SECONDS, [this] { offerRethrow(); });
}

void LudoRoom::announce(const ludo::ChoiceAsked& event)
{
    // Only the person who has to choose gets the list; the rest of the table sees just the status.
    if (!isPlayedByBot(event.idx))
        send(event.idx, moveListMessage(event.moves));
    announceStatus(table::CHOOSECHESS_START);
    awaitPlayer();
}

void LudoRoom::announce(const ludo::PieceMoved& event)
{
    // Looked up in the old position, since the new one no longer tells where the piece set out.
    const LDSquare from = squareOfPiece(before_, event.chessId);
    // A piece bound for the yard is a victim, and `lastMoved_` still names the piece that hit it.
    // The line below overwrites that, so the order matters.
    if (event.to.isYard())
        broadcast(captureMessage(playerId(position_.currId), lastMoved_, from));
    lastMoved_ = event.chessId;

    const double seconds = travelSeconds(from, event.to);
    broadcast(moveMessage(event.chessId, event.to, seconds));
    // The rules go on only when clients have had time to show the walk: four squares take 0.66 s,
    // and with the rest 0.91 s.
    wait(seconds + REST_SECONDS, [this] { play(ludo::endWalk(position_)); });
}

/// The capture was announced as its victim set out.
void LudoRoom::announce(const ludo::CaptureDone& /*event*/) {}

void LudoRoom::announce(const ludo::PlayerFinished& event)
{
    table::GamePlayerCompleteResponse message;
    message.set_idx(playerId(event.idx));
    message.set_index(event.rank);
    broadcast(message);
    // Ranks count from 0, so this asks for the prize of the next place. With two prizes, the
    // player who finishes with rank 1 ends the game, as `prize(2)` is 0.
    if (prize(event.rank + 1) == 0)
        announce(ludo::GameOver{});
}

void LudoRoom::announce(const ludo::GameOver& /*event*/)
{
    // The rules may still have the game running when the room ends it after the last prize. With
    // this phase `requireTurn` refuses any late throw, rethrow or choice.
    position_.phase = LDPhase::Over;
    const std::vector<int> ranking = ludoRanking(position_);
    settle(ranking);

    table::GameResultResponse result;
    result.set_winmoney1(prize(0));
    result.set_winmoney2(prize(1));
    // `ranking` holds seats from first to last, so the first entry gets win index 0.
    for (int place = 0; const int seat : ranking) {
        table::PlayerShowInfo& info = *result.add_player();
        describeSeat(info, seat);
        info.set_sitnum(seat);
        info.set_winindex(place++);
        info.set_isleft(hasLeft(seat) ? 1 : 0);
    }
    broadcast(result);
}

void LudoRoom::announceStatus(table::PlayerTurnStatus status)
{
    broadcast(statusMessage(playerId(position_.currId), status));
}

bool LudoRoom::isWaitingFor(int seat) const
{
    // In these two phases the game waits for a decision; in the others the timer belongs to
    // something being shown.
    return seat == position_.currId &&
           (position_.phase == LDPhase::Throw || position_.phase == LDPhase::Choice);
}

void LudoRoom::awaitPlayer()
{
    wait(isAutomatic(position_.currId) ? BOT_SECONDS : COUNTDOWN_SECONDS, [this] { playAutomatically(); });
}

void LudoRoom::playAutomatically()
{
    // For a person this is reached only when the countdown has run out. From now on their turns
    // take the short wait, until `cancelTrust`.
    if (const int seat = position_.currId; !isAutomatic(seat)) {
        inTrust_.insert(seat);
        broadcast(operateMessage(playerId(seat), table::SYSTEM_TRUST));
    }
    // The wait is set only in the throw and choice phases, so what remains is a choice.
    if (position_.phase == LDPhase::Throw)
        throwDie();
    else
        choose(bestLudoMove(position_));
}

void LudoRoom::wait(double seconds, std::function<void()> then)
{
    timers().cancel(wait_);
    wait_ = timers().after(seconds, std::move(then));
}

void LudoRoom::throwDie()
{
    // Reset here and not in `roll`, which a rethrow uses too; otherwise one throw could be
    // repeated again and again.
    hasRethrown_ = false;
    announceStatus(table::THROW_END);
    roll();
}

void LudoRoom::roll()
{
    play(ludo::throwDie(position_, random().between(1, ludo::SIX)));
}

void LudoRoom::offerRethrow()
{
    const int seat = position_.currId;
    // Without an offer the roll ends at once. Exactly RETHROW_COST diamonds are enough for one.
    if (hasRethrown_ || isAutomatic(seat) || player(seat).diamonds < RETHROW_COST)
        return play(ludo::endRoll(position_));

    isRethrowOffered_ = true;
    auto offer = statusMessage(playerId(seat), table::RETHROW_START);
    offer.set_costdiamond(RETHROW_COST);
    broadcast(offer);
    // If the player accepts, the new roll replaces this wait, so the old number is never played.
    wait(RETHROW_SECONDS, [this] {
        closeRethrowOffer();
        play(ludo::endRoll(position_));
    });
}

void LudoRoom::closeRethrowOffer()
{
    isRethrowOffered_ = false;
    announceStatus(table::RETHROW_END);
}

void LudoRoom::rethrow()
{
    closeRethrowOffer();
    broadcast(operateMessage(playerId(position_.currId), table::RESET_THROW));
    hasRethrown_ = true;
    // Takes the position back to before the throw: the last number goes, earlier ones in `dice`
    // stay, and the phase lets the die be thrown again.
    position_.dice.pop_back();
    position_.phase = LDPhase::Throw;
    roll();
}

void LudoRoom::choose(const LD_MOVE_DATA& move)
{
    // Announced before the move is made, while `currId` is sure to be the player who chose.
    announceStatus(table::CHOOSECHESS_END);
    play(ludo::chooseMove(position_, move));
}

} // namespace standin
