#pragma once

#include "ludo/LudoRoom.h"

/// The name of what the player at `seat` would tap next on an online Ludo table: the die, a piece or a
/// number of the popup. Empty while the room is not waiting for that player.
std::string nextLudoTap(const standin::LudoRoom& room, int seat, bool isPopupShown);
