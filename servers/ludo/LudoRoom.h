#pragma once

#include "Games/Ludo/rules/LDTurn.h"
#include "table/Room.h"
#include "table/TableMessages.h"

#include <set>

namespace standin {

/// A Ludo table. The rules decide; the room announces each event, and waits for a player or for the
/// time that the clients need to show it. The game ends when every place with a prize is taken.
class LudoRoom final : public Room {
public:
    /// How long a person may think before the server plays for them.
    static constexpr double COUNTDOWN_SECONDS = 10;
    /// The diamonds that a second try at one throw costs.
    static constexpr int RETHROW_COST = 5;

    explicit LudoRoom(const RoomSetup& setup);

    /// Its players are numbered by seat.
    const LDPosition& position() const { return position_; }
    /// Whether the server plays for this person until they touch the table.
    bool isInTrust(int seat) const { return inTrust_.contains(seat); }

private:
    void greet(int seat) override;
    void start() override;
    void onRequest(int seat, const Frame& frame) override;
    void onSeatLeft(int seat) override;

    void serve(int seat, const table::GameOperateRequest& request);
    void requireTurn(int seat, LDPhase phase) const;
    void cancelTrust(int seat);

    void play(ludo::Step step);
    void announce(const ludo::ThrowAsked& event);
    void announce(const ludo::DieThrown& event);
    void announce(const ludo::ChoiceAsked& event);
    void announce(const ludo::PieceMoved& event);
    void announce(const ludo::CaptureDone& event);
    void announce(const ludo::PlayerFinished& event);
    void announce(const ludo::GameOver& event);
    void announceStatus(table::PlayerTurnStatus status);

    bool isAutomatic(int seat) const { return isPlayedByBot(seat) || isInTrust(seat); }
    bool isWaitingFor(int seat) const;
    void awaitPlayer();
    void playAutomatically();
    /// The room waits for one thing at a time, so this replaces the wait before it.
    void wait(double seconds, std::function<void()> then);

    void throwDie();
    void roll();
    void offerRethrow();
    void closeRethrowOffer();
    void rethrow();
    void choose(const LD_MOVE_DATA& move);

    LDPosition position_;
    /// The position before the events that are being announced.
    LDPosition before_;
    /// The piece that set out last.
    int lastMoved_ = 0;
    std::set<int> inTrust_;
    TimerId wait_;
    bool isRethrowOffered_ = false;
    bool hasRethrown_ = false;
};

} // namespace standin
