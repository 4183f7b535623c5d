#pragma once

#include "Backend.h"
#include "api/ApiServer.h"
#include "hall/HallServer.h"
#include "table/GameServer.h"

namespace standin {

/// The API, the web host, the hall and the two game servers, on one loopback address.
///
/// It has no thread and no clock of its own: nothing happens but inside `poll` and `advance`. The program
/// calls them in real time, and a test in step with the game's frames.
class StandIn {
public:
    /// Listens when it returns. Throws, with words for the user, if a port is taken or a file is unusable.
    explicit StandIn(Options options);

    /// Serves what has arrived, waiting at most `patience` for the first of it.
    void poll(std::chrono::milliseconds patience = {});
    /// Moves the servers' clock on, and runs the timers that fall due.
    void advance(double seconds);
    Traffic traffic() const { return backend_.transport.traffic(); }

    Accounts& accounts() { return backend_.accounts; }
    GameServer& ludo() { return ludo_; }
    GameServer& domino() { return domino_; }

    /// The code last "sent" to a phone; empty if there is none.
    std::string smsCode(const Phone& phone) const { return api_.smsCode(phone); }
    /// What was refused since the last call, and why.
    std::vector<std::string> takeRefusals() { return backend_.log.takeRefusals(); }

private:
    Backend backend_;
    ApiServer api_;
    GameServer ludo_;
    GameServer domino_;
    HallServer hall_;
};

} // namespace standin
