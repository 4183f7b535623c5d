#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "core/Engine.h"

/// Wires a room panel's "btn_classic" and "btn_quick": a tap disables that button, which marks it
/// as chosen, enables the other and calls `onChosen`.
inline void wireModelChoice(Node& panel, const std::function<void(LDGAME_MODEL)>& onChosen)
{
    const auto wire = [&](Button& button, Button& other, LDGAME_MODEL model) {
        button.onClick([&button, &other, model, onChosen] {
            button.setEnabled(false);
            other.setEnabled(true);
            onChosen(model);
        });
    };
    auto& classic = panel.child<Button>("btn_classic");
    auto& quick = panel.child<Button>("btn_quick");
    wire(classic, quick, LDGAME_MODEL::CLASSIC);
    wire(quick, classic, LDGAME_MODEL::QUICK);
}
