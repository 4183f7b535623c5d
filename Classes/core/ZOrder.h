#pragma once

// Where the parts of a table and of the hall sit in the drawing order, bottom to top.
//
// A touch goes to what is drawn on top first. A panel takes every touch that reaches it, and still
// does while a newer panel covers it: its content is hidden and its dim cleared, but it stays where
// it is. So a sheet that can open while another is open must lie above it, or the covered sheet
// takes its touches and the new one cannot be used.

/// The children of a game table (Ludo online and offline, Domino).
enum TableZ : int {
    /// The backdrop, and the Ludo board with its pieces and no-entry marks.
    TABLE_Z_GROUND = 0,
    /// The Domino hands, beneath the desk that their tiles are laid on.
    TABLE_Z_HANDS = 21,
    TABLE_Z_DESK = 23,
    /// The seats, above the board and the tiles so that their chat bubbles show whole.
    TABLE_Z_SEATS = 24,
    /// Ludo's die choice, above the pieces and seats that it points at.
    TABLE_Z_POPUP = 30,
    /// What opens at the table: the chat panel, the rules, a player's card, Ludo's die selector.
    TABLE_Z_SHEETS = 100,
    /// The top bar with its menus, and what they open: the leave dialog, the exit panel.
    TABLE_Z_TOP_BAR = 200,
    /// The end of the game lies above everything, so that nothing else acts once the game is over.
    TABLE_Z_RESULT = 300,
};

/// The children of the hall and of the login scene.
enum HallZ : int {
    /// The daily sign-in that the hall opens by itself, raised over any sheet opened before it.
    HALL_Z_SIGN_IN = 2,
    /// The account's sheets: the profile, the settings, the phone login.
    HALL_Z_ACCOUNT = 10,
    /// Every other sheet: the shop, the event centre, the friends, a room's set-up, the terms.
    HALL_Z_SHEETS = 100,
};

/// The children of a sheet, above its own content.
enum SheetZ : int {
    /// The sheets that the event centre opens over itself, which it shows through.
    SHEET_Z_INNER = 2,
    /// A sheet that takes the place of its opener beside it, as the feedback form does the questions'.
    SHEET_Z_NEXT = 10,
};

/// A toast lies where the hall's sheets and the table's do, above the rest of what shows it: of a toast
/// and a sheet, whichever comes later lies on top.
constexpr int TOAST_Z = 100;
