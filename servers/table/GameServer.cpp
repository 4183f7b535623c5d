/*
 * Keeps the open rooms of one game and leads each frame to the room where its connection has a
 * seat. logIn ties a connection to a seat, and onFrame and onClosed then find the room through the
 * peer. Rooms are erased in closeDesertedRooms, called after a room has finished its work, since
 * erasing it from inside its own method would destroy it in use.
 */
#include "table/GameServer.h"

#include "table/TableMessages.h"

namespace standin {

namespace {

/// Room ids begin with their game's id and need more than 32 bits, so a client that narrows one is caught.
constexpr std::int64_t ROOM_IDS_PER_GAME = 1'000'000;

} // namespace

// The constant makes the product 64 bits wide. Game 3000 would start at 3,000,000,000, and its
// first room would be 3,000,000,001.
GameServer::GameServer(Backend& backend, std::string name, int gameId, std::uint16_t port)
    : FrameServer(backend, std::move(name), port), gameId_(gameId), port_(port),
      lastRoomId_(gameId * ROOM_IDS_PER_GAME), timers_(backend.scheduler)
{
}

const Room& GameServer::openRoom(const MatchTerms& terms, std::vector<int> players)
{
    backend_.random.shuffle(players);
    const std::int64_t id = ++lastRoomId_;
    note("room " + std::to_string(id) + " opens with " + std::to_string(terms.seats) + " seats at " +
         std::to_string(terms.stake) + " coins");

    // The job keeps the id and looks the room up again, because the room may be gone by then.
    timers_.after(TICKET_SECONDS, [this, id] {
        if (const auto room = rooms_.find(id); room != rooms_.end())
            room->second->giveUpOnAbsentees();
        closeDesertedRooms();
    });
    // playWith must have been called before this, since calling an empty std::function throws.
    return *(rooms_[id] = makeRoom_({backend_, id, terms, std::move(players)}));
}

const std::string& GameServer::ticketFor(const Room& room, int playerId)
{
    return room.seats_.at(room.seatOf(playerId)).ticket;
}

void GameServer::onFrame(PeerId peer, const Frame& frame)
{
    if (frame.command() == table::TICKET_LOGIN)
        return logIn(peer, frame);

    require(admitted_.contains(peer), "no ticket was shown");
    // Someone who has quit may still touch the table while it fades away.
    if (Room* room = findRoomOf(peer))
        room->receive(room->seatOfPeer(peer), frame);
    closeDesertedRooms();
}

void GameServer::onClosed(PeerId peer)
{
    admitted_.erase(peer);
    // After a quit the seat no longer holds this peer, so no room is found and the loss is not
    // counted twice.
    if (Room* room = findRoomOf(peer))
        room->leave(room->seatOfPeer(peer));
    closeDesertedRooms();
}

void GameServer::logIn(PeerId peer, const Frame& frame)
{
    // A refusal is answered with FAILED and thrown on, so that onMessage logs it. The peer is
    // admitted only after the room has accepted it.
    try {
        const auto request = frame.as<table::TicketLoginRequest>();
        require(!admitted_.contains(peer), "the connection has shown a ticket already");
        const auto room = rooms_.find(request.roomid());
        require(room != rooms_.end(), "there is no room " + std::to_string(request.roomid()));
        room->second->admit(peer, request.idx(), request.token());
        admitted_.insert(peer);
    } catch (const Refusal&) {
        table::LoginResponse answer;
        answer.set_result(table::FAILED);
        send(peer, answer);
        throw;
    }
}

// The map runs from the highest id down, so the first match is the newest room.
Room* GameServer::findRoomOf(int playerId)
{
    for (const auto& [id, room] : rooms_) {
        if (const int seat = room->seatOf(playerId); seat >= 0 && !room->hasLeft(seat))
            return room.get();
    }
    return nullptr;
}

Room* GameServer::findRoomOf(PeerId peer)
{
    for (const auto& [id, room] : rooms_) {
        if (room->seatOfPeer(peer) >= 0)
            return room.get();
    }
    return nullptr;
}

void GameServer::closeDesertedRooms()
{
    std::erase_if(rooms_, [](const auto& room) { return room.second->isDeserted(); });
}

} // namespace standin
