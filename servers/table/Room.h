#pragma once

#include "Backend.h"
#include "common/Refusal.h"
#include "table/MatchTerms.h"
#include "wire/Frame.h"

namespace standin {

/// All that a room is made from; a game's room only hands it on to `Room`.
struct RoomSetup {
    Backend& backend;
    std::int64_t id;
    MatchTerms terms;
    /// The accounts, by seat.
    std::vector<int> players;
};

/// One game at one table: everything about it but its rules and its own messages.
///
/// A game derives from it, takes a `RoomSetup` in its constructor, and is plugged in by one line in
/// StandIn's constructor: `ludo_.playWith<LudoRoom>();`. The room has then taken the stakes, and sees to
/// tickets, chat, the voice token, heartbeats, quitting and dropped connections. It calls, in this order:
///
///     greet(seat)              for each person who shows a good ticket
///     start()                  once all have come, or have been given up on
///     onRequest(seat, frame)   for each GAME_OPERATE frame (command 30), until the game is settled
///     onSeatLeft(seat)         when a person goes; a bot has the seat from then on
///
/// The game ends by sending its result and calling `settle`. The room is destroyed, with its timers, when
/// the last person has gone. Seats are numbered from 0 in playing order, and are drawn by lot.
class Room {
public:
    /// How long a client needs, from the last message that its match scene waits for, to show the table.
    static constexpr double HAND_OVER_SECONDS = 3.5;

    explicit Room(const RoomSetup& setup);
    virtual ~Room() = default;

    std::int64_t id() const { return id_; }
    const MatchTerms& terms() const { return terms_; }
    int seatCount() const { return terms_.seats; }
    const Account& player(int seat) const { return backend_.accounts.get(playerId(seat)); }
    int playerId(int seat) const { return seats_.at(seat).playerId; }
    /// The seat of an account, or -1.
    int seatOf(int playerId) const;
    /// Whether the server plays this seat: it is a bot's, or its person has left.
    bool isPlayedByBot(int seat) const { return player(seat).isBot || hasLeft(seat); }
    bool hasLeft(int seat) const { return seats_.at(seat).hasLeft; }
    bool isSettled() const { return isSettled_; }

protected:
    /// Sends a newcomer the login answer and the room.
    virtual void greet(int seat) = 0;
    /// Begins the game. The first turn should wait for `HAND_OVER_SECONDS`.
    virtual void start() = 0;
    /// Reads a move with `frame.as<GameOperateRequest>()`. What is illegal or out of turn is refused with
    /// `require(condition, "why")`, before anything is changed; send a FAILED answer first if one is due.
    virtual void onRequest(int seat, const Frame& frame) = 0;
    /// If the game is waiting for this seat, its bot should now act.
    virtual void onSeatLeft(int seat) = 0;

    /// Sends to the person at `seat`, if one is there. See `Frame::of` for the fields that need no setting.
    template <class Message>
    void send(int seat, const Message& message)
    {
        backend_.transport.send(seats_.at(seat).peer, Frame::of(message));
    }

    template <class Message>
    void broadcast(const Message& message)
    {
        const std::string frame = Frame::of(message);
        for (const Seat& seat : seats_)
            backend_.transport.send(seat.peer, frame);
    }

    /// Fills either game's `PlayerShowInfo` with the profile of the player at `seat`.
    template <class PlayerShowInfo>
    void describeSeat(PlayerShowInfo& info, int seat) const
    {
        auto& profile = *info.mutable_fplayerinfo();
        describePlayer(profile, player(seat), true);
        const GameRecord record = player(seat).recordOf(terms_.gameId);
        profile.set_wincount(record.won);
        profile.set_totalcount(record.played);
    }

    /// Fills either game's `PlayerInfo`, for the login answer.
    template <class PlayerInfo>
    void describeAccount(PlayerInfo& info, int seat) const
    {
        describeWallet(info, player(seat));
        describeSeat(*info.mutable_playershowinfo(), seat);
    }

    /// Refuses a request that names another room.
    void requireRoom(std::int64_t roomId) const;
    /// Refuses a request from `seat` that names another player.
    void requirePlayer(int seat, int playerId) const;

    /// Takes diamonds from the player at `seat`; false, taking none, if they have too few.
    bool spendDiamonds(int seat, int diamonds);
    /// The coins for finishing in `place`, counted from 0.
    int prize(int place) const { return prizeFor(terms_, place); }
    /// Ends the game: cancels its timers, and books prizes, win rates and `EXPERIENCE_PER_GAME`. `ranking`
    /// is every seat, the winner first. Whoever has left has lost already, and gets nothing.
    void settle(const std::vector<int>& ranking);

    /// `timers().after(seconds, job)` is the game's only clock.
    Timers& timers() { return timers_; }
    /// The room's own dice, repeatable for a seed.
    Random& random() { return random_; }

private:
    friend class GameServer;

    struct Seat {
        int playerId;
        std::string ticket;
        PeerId peer = PeerId::NONE;
        bool hasLeft = false;
    };

    void admit(PeerId peer, int playerId, const std::string& ticket);
    void receive(int seat, const Frame& frame);
    void leave(int seat);
    void giveUpOnAbsentees();
    int seatOfPeer(PeerId peer) const;
    bool isDeserted() const;

    void takeStake(int seat);
    bool isAwaited(int seat) const;
    void startIfAllHaveCome();
    void quit(int seat, const Frame& frame);
    void chat(int seat, const Frame& frame);
    void sendVoiceToken(int seat, const Frame& frame);

    Backend& backend_;
    std::int64_t id_;
    MatchTerms terms_;
    std::vector<Seat> seats_;
    Timers timers_;
    Random random_;
    bool isStarted_ = false;
    bool isSettled_ = false;
};

} // namespace standin
