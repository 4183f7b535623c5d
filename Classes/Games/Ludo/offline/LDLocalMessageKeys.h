#pragma once

/// The keys of an LD_LOCAL_MSG dictionary. `CMD`, a Ludo server command, is in every message; the
/// others depend on it.
namespace ld_local_msg {

inline constexpr const char* CMD = "cmd";
inline constexpr const char* STATUS = "status";
inline constexpr const char* OPERATE = "operate";
inline constexpr const char* IDX = "idx";
inline constexpr const char* NUM = "num";
inline constexpr const char* CHESS_ID = "chessId";
inline constexpr const char* AREA = "area";
inline constexpr const char* GRID = "grid";
inline constexpr const char* LINK_ID = "linkId";
inline constexpr const char* EVENT = "event";
inline constexpr const char* RANK = "rank";
inline constexpr const char* RANK_LIST = "rank_list";

} // namespace ld_local_msg
