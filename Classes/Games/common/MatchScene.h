#pragma once

#include "Games/common/MatchPlayer.h"

class WSController;

/// The wait for an online game. It shows the players whom the hall finds, takes the hall's ticket to the
/// game's server, and opens the table once that has seated everyone. There is no way back and no time limit.
class MatchScene : public Scene {
protected:
    /// Where and as whom to log in to the game's server.
    struct Ticket {
        std::string address;
        int idx = 0;
        std::string token;
        std::int64_t roomId = 0;
    };

    void initScreen(int bet, int playerCount, const std::string& logo);
    int bet() const { return bet_; }
    /// Makes both servers' frames wait for the table, which opens after a moment.
    void startGame();

    void onEnter() override;
    void onExit() override { matchPlayers_.clear(); }

private:
    // What each game does its own way.

    virtual MatchPlayer* createSlot() const = 0;
    virtual void requestMatch() const = 0;
    virtual WSController& gameConnection() const = 0;
    virtual void logIn(const Ticket& ticket) const = 0;
    virtual void onRecvGameMsg(int cmd, const char* data, int len) = 0;
    virtual Scene* createGameScene() = 0;

    Node& addStake();
    Node& addCup(float y);
    void addSlots(int playerCount);

    void onRecvHallMsg(int cmd, const char* data, int len);
    void onMatchInfoResponse(const char* data, int len);
    void onMatchGameStart(const char* data, int len);

    int bet_ = 0;
    /// The places of the other players.
    std::vector<MatchPlayer*> matchPlayers_;
};
