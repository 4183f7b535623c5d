#pragma once

#include "table/GameServer.h"

#include <list>

namespace standin {

/// Gathers those who ask for the same match, fills the empty seats with bots, and hands out the tickets.
class Matchmaker {
public:
    /// How long the first to ask waits for other people, before the first bot sits down.
    static constexpr double WAIT_FOR_PEOPLE_SECONDS = 2.5;

    Matchmaker(Backend& backend, std::vector<GameServer*> games);

    /// Whether a server plays on these terms.
    bool offers(const MatchTerms& terms) const;
    bool isWaiting(int playerId) const;

    /// Enters a person who is not yet waiting, on terms that are offered. News goes to `peer`.
    void enter(int playerId, PeerId peer, const MatchTerms& terms);
    /// Harmless for someone who is not waiting.
    void withdraw(int playerId);

private:
    struct Member {
        int playerId;
        /// None for a bot.
        PeerId peer;
    };

    struct Party {
        MatchTerms terms;
        std::vector<Member> members;
        TimerId nextStep;

        bool isFull() const { return std::ssize(members) == terms.seats; }
        bool has(int playerId) const { return std::ranges::count(members, playerId, &Member::playerId) > 0; }
    };

    GameServer* serverOf(int gameId) const;
    void onMembersChanged(Party& party);
    void addBot(Party& party);
    void announce(const Party& party);
    void sendToTable(Party& party);
    void dissolve(Party& party);

    Backend& backend_;
    std::vector<GameServer*> games_;
    std::list<Party> parties_;
    Timers timers_;
};

} // namespace standin
