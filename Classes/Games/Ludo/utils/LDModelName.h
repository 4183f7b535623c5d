#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "core/Engine.h"
#include "core/services/LanguageInfo.h"

/// Writes the name of a kind of game on `label`; an unknown kind leaves the label as it is.
inline void showModelName(Label& label, LDGAME_MODEL model)
{
    constexpr std::array NAMES{"Classic", "Master", "Quick"};
    if (const auto index = static_cast<std::size_t>(model); index < NAMES.size())
        LanguageInfo::getInstance()->setTitleString(label.setText(NAMES.at(index)));
}
