#pragma once

#include "core/Engine.h"

/// A table's place in its room's voice channel. It shows nothing, and leaves the channel with the stage.
class RoomVoice : public Node {
public:
    void join(const std::string& token, const std::string& channel);

protected:
    void onExit() override;

private:
    bool isPolling_ = false;
};
