#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "core/Engine.h"

/// Runs a room panel's "btn_classic" and "btn_quick". The chosen one is disabled, which marks it.
class LDModelChoice {
public:
    /// Classic is chosen at first. `onChosen`, if any, runs after each tap.
    explicit LDModelChoice(Node& sheet, std::function<void()> onChosen = {});
    LDModelChoice(const LDModelChoice&) = delete;
    LDModelChoice& operator=(const LDModelChoice&) = delete;

    LDGAME_MODEL model() const { return model_; }

private:
    void onClickClassic() { choose(LDGAME_MODEL::CLASSIC); }
    void onClickQuick() { choose(LDGAME_MODEL::QUICK); }
    void choose(LDGAME_MODEL model);

    Button& classicButton_;
    Button& quickButton_;
    std::function<void()> onChosen_;
    LDGAME_MODEL model_ = LDGAME_MODEL::CLASSIC;
};
