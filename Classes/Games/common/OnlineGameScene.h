#pragma once

#include "core/Engine.h"

class WSController;

/// A running online game. It receives the messages of the game's server while it is on the stage, and
/// closes the connection when it leaves.
class OnlineGameScene : public Scene {
protected:
    /// The server has let player `idx` quit the room. If that is the own player, the hall comes back.
    static void onPlayerQuit(int idx);

    // A subclass runs the base's step first.
    void onEnter() override;
    void onExit() override;

private:
    virtual WSController& gameConnection() const = 0;
    virtual void onRecvMsg(int cmd, const char* data, int len) = 0;
};
