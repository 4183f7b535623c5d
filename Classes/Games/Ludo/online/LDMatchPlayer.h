#pragma once

#include "Games/common/MatchPlayer.h"

/// One player's place on the Ludo match scene.
class LDMatchPlayer : public MatchPlayer {
public:
    static LDMatchPlayer* create() { return make<LDMatchPlayer>(); }

    LDMatchPlayer() : MatchPlayer(NAME_FONT_SIZE) {}

private:
    static constexpr float NAME_FONT_SIZE = 28;
};
