#pragma once

#include "Games/common/MatchPlayer.h"

/// One player's place on the Domino match scene.
class DMMatchPlayer : public MatchPlayer {
public:
    static DMMatchPlayer* create() { return make<DMMatchPlayer>(); }

    DMMatchPlayer() : MatchPlayer(NAME_FONT_SIZE) {}

private:
    static constexpr float NAME_FONT_SIZE = 36;
};
