/*
 * Plays a Domino seat by tapping a lit tile and then, if the desk offers ends, one of its markers.
 * The marker's tile, place and size are remembered from the turn until the next check. That check
 * compares hands and desk with the server's room, tests how the tiles join, and then uses up the
 * remembered marker. It has to run once the tiles have come to rest, since it compares positions.
 */
#include "support/DominoPlayer.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// In a crowded hand only this much of a tile's left side is sure to show.
constexpr float SHOWN_EDGE = 12;

/// One half of a tile on the desk.
struct Half {
    Vec2 centre;
    int pip;
};

std::array<Half, 2> halvesOf(const DMCardItem& tile)
{
    // Rotation is in degrees, clockwise from upright: 0 puts the head above the centre, 90 puts it
    // to the right. The tail lies as far the other way.
    const float turn = tile.rotation() * std::numbers::pi_v<float> / 180;
    const Vec2 toHead = Vec2{std::sin(turn), std::cos(turn)} * (domino::HALF / 2);
    const DM_CARD_INFO info = tile.getCardInfo();
    return {{{tile.position() + toHead, info.headNum}, {tile.position() - toHead, info.tailNum}}};
}

/// Whether two halves share at least half a side.
bool touch(const Half& a, const Half& b)
{
    const auto [near, far] =
        std::minmax({std::abs(a.centre.x - b.centre.x), std::abs(a.centre.y - b.centre.y)});
    // Along one axis the centres must be a half's width apart, give or take 1; along the other
    // they may be off by up to half of that. Offsets of (HALF, 0) and (HALF, HALF / 2) touch,
    // while the diagonal (HALF, HALF) does not.
    return std::abs(far - domino::HALF) < 1 && near < domino::HALF / 2 + 1;
}

// Compares both halves of the tile with both halves of each earlier one. Every contact must show
// equal pips, not just one, and only the first tile may lie without a contact.
void expectJoined(std::span<DMCardItem* const> earlier, const DMCardItem& tile)
{
    int joints = 0;
    for (const DMCardItem* other : earlier) {
        for (const Half& a : halvesOf(tile)) {
            for (const Half& b : halvesOf(*other)) {
                if (!touch(a, b))
                    continue;
                ++joints;
                EXPECT_EQ(a.pip, b.pip)
                    << "tile " << tile.getCardInfo().id << " on " << other->getCardInfo().id;
            }
        }
    }
    EXPECT_TRUE(earlier.empty() || joints > 0) << "tile " << tile.getCardInfo().id << " lies alone";
}

/// As it lies on the desk, whichever way round it is.
Size footprintOf(const Node& piece)
{
    // Quarter turns decide: 0 and 180 stand upright, 90 and 270 lie flat. The remainder of -90 is
    // -1, so the test is against 0 and not for 1.
    const bool liesFlat = std::lround(piece.rotation() / 90) % 2 != 0;
    return liesFlat ? Size{domino::END_TO_END, domino::HALF} : Size{domino::HALF, domino::END_TO_END};
}

} // namespace

bool DominoPlayer::takeTurn(const DMGameLayer& table)
{
    std::vector<DMCardItem*> lit;
    std::ranges::copy_if(table.handOf(playerId_)->tiles(), std::back_inserter(lit),
                         std::not_fn(&DMCardItem::isGray));
    // With all tiles grey there is no move, so nothing is tapped and the random sequence does not
    // advance.
    if (lit.empty())
        return false;

    const Rect tile = lit[random_() % lit.size()]->worldBounds();
    tapAt_({tile.x + SHOWN_EDGE, tile.centre().y});
    // A round's first tile is played at once.
    if (const auto& markers = table.desk().markers(); !markers.empty()) {
        const DMCardAuto& marker = *markers[random_() % markers.size()];
        // Noted before the tap, because playing the tile may take the markers away.
        marked_ = {marker.cardId(), marker.position(), footprintOf(marker)};
        tapAt_(marker.worldBounds().centre());
    }
    return true;
}

void DominoPlayer::expectInStep(const DMGameLayer& table, const standin::DominoRoom& room)
{
    for (int seat = 0; seat < room.seatCount(); ++seat) {
        std::vector<int> shown;
        std::vector<int> held;
        for (const DMCardItem* tile : table.handOf(room.playerId(seat))->tiles())
            shown.push_back(tile->tag());
        for (const DM_CARD_INFO& tile : room.game().player(seat).hand)
            held.push_back(tile.id);
        // Compares the order as well as the ids, so a hand sorted differently on screen fails.
        EXPECT_EQ(shown, held) << "at seat " << seat;
    }

    const std::span tiles(table.desk().tiles());
    std::vector<DM_CARD_INFO> laid;
    for (const DMCardItem* tile : tiles) {
        // `laid` still lacks this tile, so its size picks out those before it: the third tile is
        // compared with the first two. Adding the tile first would compare it with itself.
        expectJoined(tiles.first(laid.size()), *tile);
        laid.push_back(tile->getCardInfo());
    }
    EXPECT_EQ(laid, room.game().laid());

    // The exchange empties `marked_`, so a marker is checked once and a later call without a new
    // tap skips this.
    if (const auto marked = std::exchange(marked_, {})) {
        const auto tile = std::ranges::find(laid, marked->tileId, &DM_CARD_INFO::id);
        ASSERT_NE(tile, laid.end()) << "the marker's tap played nothing";
        // `laid` was filled in the order of `tiles`, so one index serves both.
        const DMCardItem& landed = *tiles[tile - laid.begin()];
        EXPECT_EQ(landed.position(), marked->place);
        EXPECT_EQ(footprintOf(landed), marked->size);
    }
}
