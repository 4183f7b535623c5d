#pragma once

#include "table/Room.h"
#include "wire/FrameServer.h"

#include <set>

namespace standin {

/// The port of one game. It opens rooms for the hall, and leads each connection to the seat on its ticket.
/// See `Room` for how a game plugs in.
class GameServer final : public FrameServer {
public:
    /// How long a room waits for its people before bots take their seats.
    static constexpr double TICKET_SECONDS = 10;

    GameServer(Backend& backend, std::string name, int gameId, std::uint16_t port);

    /// Makes every room from now on a `GameRoom`, built from a `RoomSetup` followed by `extras`.
    template <class GameRoom, class... Extras>
    void playWith(Extras... extras)
    {
        makeRoom_ = [=](const RoomSetup& setup) { return std::make_unique<GameRoom>(setup, extras...); };
    }

    bool plays(int gameId) const { return gameId == gameId_ && makeRoom_; }
    std::uint16_t port() const { return port_; }

    /// Seats `players` in a new room, by lot.
    const Room& openRoom(const MatchTerms& terms, std::vector<int> players);
    /// What `playerId` must show to take their seat in `room`.
    static const std::string& ticketFor(const Room& room, int playerId);

    /// The newest room in which a person has a seat, or null. It lasts until its last person has gone.
    template <class GameRoom = Room>
    GameRoom* roomOf(int playerId)
    {
        return dynamic_cast<GameRoom*>(findRoomOf(playerId));
    }

private:
    void onFrame(PeerId peer, const Frame& frame) override;
    void onClosed(PeerId peer) override;

    void logIn(PeerId peer, const Frame& frame);
    Room* findRoomOf(int playerId);
    Room* findRoomOf(PeerId peer);
    void closeDesertedRooms();

    int gameId_;
    std::uint16_t port_;
    std::function<std::unique_ptr<Room>(const RoomSetup&)> makeRoom_;
    std::map<std::int64_t, std::unique_ptr<Room>, std::greater<>> rooms_;
    std::int64_t lastRoomId_;
    /// The connections that have shown a good ticket, seated or not any more.
    std::set<PeerId> admitted_;
    Timers timers_;
};

} // namespace standin
