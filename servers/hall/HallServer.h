#pragma once

#include "hall/Matchmaker.h"
#include "wire/FrameServer.h"

namespace standin {

/// The hall: login, the profile, friends, goods and matchmaking.
class HallServer final : public FrameServer {
public:
    HallServer(Backend& backend, std::vector<GameServer*> games);

private:
    /// A connection that has logged in.
    struct Caller {
        PeerId peer;
        int playerId;
    };

    void onFrame(PeerId peer, const Frame& frame) override;
    void onClosed(PeerId peer) override;

    void logIn(PeerId peer, const Frame& frame);
    void editProfile(Caller caller, const Frame& frame);
    void listFriends(Caller caller, const Frame& frame);
    void addFriend(Caller caller, const Frame& frame);
    void findMatch(Caller caller, const Frame& frame);

    void putOut(int playerId);
    PeerId peerOf(int playerId) const;
    bool isOnline(const Account& account) const;

    /// Unless `condition` holds, sends `failure` and refuses the request.
    template <class Answer>
    void requireOrAnswer(bool condition, const std::string& otherwise, PeerId peer, const Answer& failure);

    Matchmaker matchmaker_;
    std::map<PeerId, int> players_;
};

} // namespace standin
