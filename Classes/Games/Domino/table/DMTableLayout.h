#pragma once

#include "base/Geometry.h"

#include <array>

/// The seats on this device, which index the tables below. Two players take the own and the top one.
enum DMSeat : int { DM_OWN_SEAT, DM_RIGHT_SEAT, DM_TOP_SEAT, DM_LEFT_SEAT, DM_SEAT_COUNT };

constexpr std::array<engine::Size, DM_SEAT_COUNT> DM_HAND_AREA_SIZES{
    {{750, 161}, {330, 57}, {330, 57}, {330, 57}}};

// Offsets from the screen's centre.
constexpr std::array<engine::Vec2, DM_SEAT_COUNT> DM_HAND_OFFSETS{
    {{-375, -580}, {340, 200}, {-165, 520}, {-340, 100}}};
constexpr std::array<engine::Vec2, DM_SEAT_COUNT> DM_SEAT_OFFSETS{
    {{-220, -400}, {330, -250}, {280, 480}, {-330, 200}}};
constexpr engine::Vec2 DM_DESK_OFFSET{0, 68};
/// The offsets above are laid out for a screen this high.
constexpr float DM_LAID_OUT_HEIGHT = 1334;

/// What a seat and its hand move by on a screen of another height, or with a notch or a home bar: the own
/// and the top seat keep the distance from the safe area's edge that they have on the laid-out screen,
/// which keeps them clear of the top bar.
engine::Vec2 notchShift(int seat);
