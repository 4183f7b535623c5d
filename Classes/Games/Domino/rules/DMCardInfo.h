#pragma once

/// One tile as the server describes it.
///
/// The client draws a played tile from its `deskSort` and `side` alone, so a server must send these
/// (`domino::asLead` and `domino::laidAgainst` in DMOpenEnds.h fill them in):
///
/// - `deskSort` is the end that the tile joins. "Drew Game" has FRONT and BACK. In "All Five" those
///   are the row's left and right ends, and TOP and BOTTOM open once the spinner, the round's first
///   double, lies in the row. It is not read for a round's first tile.
/// - `side` of a single is the code of the end that its head points to: the end it joins when its tail
///   touches the desk, the opposite end when its head does. Bends of the line change nothing in this.
///   A single that leads has FRONT or BACK.
/// - `side` of a double is TOP, wherever it goes.
///
/// A play request names the tile, the end as `deskSort`, and as `sideDominoId` the tile that lies at
/// that end; at an end of the column that is the spinner until a tile has joined there. A round's first
/// tile is requested with FRONT and the end tile 0.
struct DM_CARD_INFO {
    int id = 0;
    int headNum = 0;
    int tailNum = 0;
    int leftDominoId = 0;
    int rightDominoId = 0;
    int side = 0;
    int topDomainoId = 0;
    int bottomDominoId = 0;
    int deskSort = 0;

    constexpr bool isDouble() const { return headNum == tailNum; }
    constexpr bool operator==(const DM_CARD_INFO&) const = default;
};

namespace domino {

/// The codes of `deskSort` and `side`.
constexpr int TOP = 1;
constexpr int BOTTOM = 2;
constexpr int FRONT = 3;
constexpr int BACK = 4;

} // namespace domino
