#pragma once

#include <optional>
#include <string>

/// The avatars that ship with the game. A profile names one by its address in "Config/head.plist".
namespace avatars {

constexpr int BUILT_IN_COUNT = 12;
/// Stands in for an avatar that is not known.
constexpr const char* DEFAULT_PICTURE = "Games/Ludo/default_head.png";

std::string pictureOf(int number);
/// Empty if the table lacks the number.
std::string addressOf(int number);
/// None for any other address, such as that of a picture to download.
std::optional<int> numberOf(const std::string& address);

} // namespace avatars
