#pragma once

#include "Games/Domino/DMGameTypes.h"

#include <string>

/// In English, which is also its key in the language's table.
inline std::string modelName(DMGAME_MODEL model)
{
    return model == DMGAME_MODEL::ALL_FIVE ? "All Five" : "Drew Game";
}
