#pragma once

/// The colours and styles that the game's layouts share.
constexpr const char* THEME_FILE = "Common/theme.xml";
