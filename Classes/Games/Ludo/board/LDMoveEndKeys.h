#pragma once

/// The keys of an LD_CHESS_MOVE_END dictionary: the piece that ended its walk, the square it reached
/// and the square it left, each as the integers of an `LDSquare`.
namespace ld_move_end {

inline constexpr const char* CHESS_ID = "chessId";
inline constexpr const char* AREA = "area";
inline constexpr const char* GRID = "grid";
inline constexpr const char* PRE_AREA = "preArea";
inline constexpr const char* PRE_GRID = "preGrid";

} // namespace ld_move_end
