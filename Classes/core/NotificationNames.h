#pragma once

/// The notifications by which distant objects talk, each with its payload.
namespace notifications {

/// A panel is being built, or has closed. No payload.
inline constexpr const char* CREATE_PANEL = "create_panel";
inline constexpr const char* CLOSE_PANEL = "close_panel";

/// The texts "token" and "userId" of a successful Facebook login.
inline constexpr const char* FB_LOGIN_RESULT = "fb_login_result";
/// The text "payReceipt" of a successful purchase.
inline constexpr const char* PAY_RESULT = "pay_result";
/// The texts "type" and "token" and the integer "userId" of a login by phone.
inline constexpr const char* PHONE_LOGIN_RESULT = "phone_login_result";
/// The same payload, passed on by the settings so that the hall logs in again.
inline constexpr const char* SETTING_LOGIN = "setting_login";

/// An array with "idx", "nickname", "faceUrl" and the boolean "placeId" of each friend.
inline constexpr const char* FRIEND_LIST = "friend_list";
/// A row of the country chooser was tapped.
inline constexpr const char* SELECT_COUNTRY = "select_country";
/// The dictionary of the country that was confirmed.
inline constexpr const char* SELECTED_COUNTRY = "selected_country";
/// The address of the avatar that was chosen.
inline constexpr const char* SELECTED_HEAD = "selected_head";
/// The online-time chest was opened: the integer "success" is 1.
inline constexpr const char* EVENT_OPEN_SUCCESS = "event_opensuccess";

/// The integers "uid" (0 for the own player) and "volume" (0 to 5 bars).
inline constexpr const char* VOICE_INFO = "notification_voice_info";
/// A boolean: whether the own voice is shown as on.
inline constexpr const char* VOICE_SWITCH = "notification_voice_switch";
/// A top bar asks for the rules. No payload.
inline constexpr const char* GAME_RULE = "game_notification_rule";

/// A step of the offline rules, told apart by its integer "cmd".
inline constexpr const char* LD_LOCAL_MSG = "ld_local_msg";
/// A piece was tapped, has used a die, or has ended its walk.
inline constexpr const char* LD_CHOOSE_CHESS = "ld_choose_chess";
inline constexpr const char* LD_USED_NUM = "ld_used_num";
inline constexpr const char* LD_CHESS_MOVE_END = "ld_chess_move_end";
/// The player wants to leave the game, to save it, or picks a saved one.
inline constexpr const char* LD_QUIT = "ld_notification_quit";
inline constexpr const char* LD_SAVE = "ld_notification_save";
inline constexpr const char* LD_SELECT_RECORD = "ld_notification_sel_record";
/// The answer to LD_SAVE when the game could not be written. No payload.
inline constexpr const char* LD_SAVE_FAILED = "ld_notification_save_failed";

/// The "cardId" of a hand tile that was tapped.
inline constexpr const char* DM_CARD_CHOOSE = "dm_card_choose";
/// The "desksort" and "cardId" of a drop marker that was tapped.
inline constexpr const char* DM_CARD_AUTO = "dm_card_auto";

} // namespace notifications
