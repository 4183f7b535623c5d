/*
 * Carries one game from the stakes to the departure of its people. GameServer calls in through
 * admit, receive, leave and giveUpOnAbsentees, and these call the hooks of the derived game.
 * Progress is held in each seat's peer and hasLeft, and in isStarted_ and isSettled_, which go
 * from false to true once and never back.
 */
#include "table/Room.h"

#include "common/Crypto.h"
#include "table/TableMessages.h"

#include <ranges>

namespace standin {

Room::Room(const RoomSetup& setup)
    : backend_(setup.backend), id_(setup.id), terms_(setup.terms), timers_(backend_.scheduler),
      random_(backend_.random.fork())
{
    for (const int playerId : setup.players) {
        seats_.push_back({playerId, newToken()});
        // The seat must be in the list already, because takeStake finds the player through it. A
        // player may be listed only once, since seatOf returns the first match.
        takeStake(seatOf(playerId));
    }
}

int Room::seatOf(int playerId) const
{
    const auto found = std::ranges::find(seats_, playerId, &Seat::playerId);
    return found != seats_.end() ? static_cast<int>(found - seats_.begin()) : -1;
}

// Must be given a real connection: PeerId::NONE would match a bot's seat or one still empty.
int Room::seatOfPeer(PeerId peer) const
{
    const auto found = std::ranges::find(seats_, peer, &Seat::peer);
    return found != seats_.end() ? seatOf(found->playerId) : -1;
}

void Room::requireRoom(std::int64_t roomId) const
{
    require(roomId == id_, "it names room " + std::to_string(roomId) + ", not " + std::to_string(id_));
}

void Room::requirePlayer(int seat, int playerId) const
{
    require(playerId == this->playerId(seat), "it speaks for another player");
}

/// The house makes up what a player lacks: a client cannot leave the match scene, so it must not be turned
/// away.
void Room::takeStake(int seat)
{
    if (player(seat).isBot)
        return;
    Account& account = backend_.accounts.edit(playerId(seat));
    // With 300 coins and a stake of 500 this takes 300 and leaves 0; the prizes are still reckoned
    // from the full stake.
    account.coins -= std::min<std::int64_t>(account.coins, terms_.stake);
}

bool Room::spendDiamonds(int seat, int diamonds)
{
    if (player(seat).diamonds < diamonds)
        return false;
    backend_.accounts.edit(playerId(seat)).diamonds -= diamonds;
    return true;
}

void Room::settle(const std::vector<int>& ranking)
{
    // A second call does nothing, so prizes are booked once.
    if (std::exchange(isSettled_, true))
        return;
    timers_.cancelAll();

    for (int place = 0; place < std::ssize(ranking); ++place) {
        // leave has already counted the game for those who went, so counting it here would book it
        // twice.
        if (isPlayedByBot(ranking[place]))
            continue;
        Account& account = backend_.accounts.edit(playerId(ranking[place]));
        account.coins += prize(place);
        account.experience += EXPERIENCE_PER_GAME;
        account.countGame(terms_.gameId, place == 0);
    }
}

void Room::admit(PeerId peer, int playerId, const std::string& ticket)
{
    const int seat = seatOf(playerId);
    require(seat >= 0, "the player has no seat in that room");
    require(isSameSecret(ticket, seats_[seat].ticket), "the ticket is wrong");
    // A ticket works once: the peer set below ends the wait, and so does hasLeft, which
    // giveUpOnAbsentees sets through leave.
    require(isAwaited(seat), "the ticket has been used, or has run out");

    // The peer must be set before greet, because send looks the connection up in the seat.
    seats_[seat].peer = peer;
    greet(seat);
    startIfAllHaveCome();
}

bool Room::isAwaited(int seat) const
{
    return !isPlayedByBot(seat) && seats_[seat].peer == PeerId::NONE;
}

bool Room::isDeserted() const
{
    return std::ranges::all_of(std::views::iota(0, seatCount()),
                               [this](int seat) { return isPlayedByBot(seat); });
}

void Room::startIfAllHaveCome()
{
    const auto isMissing = [this](int seat) { return isAwaited(seat); };
    // Without the isDeserted test, bots would begin a game among themselves once the last person
    // had left before the start.
    if (isStarted_ || isDeserted() || std::ranges::any_of(std::views::iota(0, seatCount()), isMissing))
        return;
    isStarted_ = true;
    start();
}

void Room::giveUpOnAbsentees()
{
    // Every leave tries to start the game, but this succeeds only with the last absentee, as the
    // others are still awaited. With two of four missing, the first changes nothing and the second
    // starts it.
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (isAwaited(seat))
            leave(seat);
    }
}

void Room::leave(int seat)
{
    seats_[seat].peer = PeerId::NONE;
    seats_[seat].hasLeft = true;
    if (isSettled_)
        return;

    // Going before the result counts as a lost game, even if play has not begun. Before the start
    // the bot takes the seat without onSeatLeft, which is called only while a running game still
    // has a person.
    backend_.accounts.edit(playerId(seat)).countGame(terms_.gameId, false);
    if (!isStarted_)
        startIfAllHaveCome();
    else if (!isDeserted())
        onSeatLeft(seat);
}

void Room::receive(int seat, const Frame& frame)
{
    switch (frame.command()) {
    case table::GAMEOPERATE:
        require(isStarted_, "the game has not begun");
        // A touch may cross the result on the wire, which is nobody's mistake.
        if (!isSettled_)
            onRequest(seat, frame);
        return;
    case table::QUIT_ROOM:
        return quit(seat, frame);
    case table::PLAYER_CHAT_ALL:
        return chat(seat, frame);
    case table::GET_AGORA_TOKEN:
        return sendVoiceToken(seat, frame);
    case table::HEART:
        // The heartbeat is parsed and the same message goes back as its answer.
        return send(seat, frame.as<table::HeartRequest>());
    default:
        throw Refusal("a table does not serve it");
    }
}

void Room::quit(int seat, const Frame& frame)
{
    requireRoom(frame.as<table::QuitRoomRequest>().roomid());

    table::QuitRoomResponse answer;
    answer.set_roomid(id_);
    answer.set_idx(playerId(seat));
    // Sent before leave, which clears the peer; otherwise the one who quits would get no answer.
    broadcast(answer);
    leave(seat);
}

void Room::chat(int seat, const Frame& frame)
{
    const auto line = frame.as<table::GameRoomPlayerChatToAllRequestAndResponse>();
    requireRoom(line.roomid());
    requirePlayer(seat, line.idx());
    broadcast(line);
}

void Room::sendVoiceToken(int seat, const Frame& frame)
{
    const auto request = frame.as<table::GetAgoraTokenRequest>();
    requireRoom(request.roomid());
    requirePlayer(seat, request.idx());

    table::GetAgoraTokenResponse answer;
    answer.set_token(newToken());
    answer.set_cname("room-" + std::to_string(id_));
    send(seat, answer);
}

} // namespace standin
