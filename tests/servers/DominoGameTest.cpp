/*
 * Plays rounds with chosen hands and checks who opens, what a move scores and who wins a blocked
 * round. deal stacks the set so that both hands are known, and play looks up a legal move and
 * gives its points. Moves belong to whoever's turn it is, so their order decides who plays them.
 */
#include "domino/DominoGame.h"

#include "Games/Domino/rules/DMTiles.h"

#include <gmock/gmock.h>

namespace {

using standin::DominoGame;
using testing::ElementsAre;
using Tiles = DominoGame::Tiles;
using namespace domino;

/// Deals two hands that begin with these tiles; the set's other tiles fill them up, and then the boneyard.
void deal(DominoGame& game, const Tiles& first, const Tiles& second)
{
    Tiles rest = tileSet();
    std::ranges::reverse(rest);
    std::erase_if(rest, [&](const auto& each) {
        return std::ranges::count(first, each) + std::ranges::count(second, each) > 0;
    });
    rest.insert(rest.begin(), first.begin(), first.end());
    // The first hand's tiles must be in front already, so that this index marks where the second
    // hand begins.
    rest.insert(rest.begin() + DominoGame::HAND_SIZE, second.begin(), second.end());
    game.deal(rest);
}

/// Gives what the play scored.
int play(DominoGame& game, const DM_CARD_INFO& tile, int end)
{
    const auto moves = game.moves();
    const auto move = std::ranges::find_if(
        moves, [&](const auto& each) { return each.tileId == tile.id && each.deskSort == end; });
    if (move == moves.end())
        throw std::runtime_error("tile " + std::to_string(tile.id) + " may not be played there");
    // Taken before the move, so it still means the one who played after the turn has passed on.
    const DominoGame::Player& player = game.player(game.turn());
    const int before = player.total;
    game.play(*move);
    return player.total - before;
}

TEST(DominoGameTest, TheHighestDoubleMustOpenADrewGameAndWithNoDoubleAnyTileMay)
{
    DominoGame game(DMGAME_MODEL::DREW_GAME, 2);
    deal(game, {tile(2, 2)}, {tile(1, 1), tile(4, 4)});
    EXPECT_EQ(game.turn(), 1);
    EXPECT_THAT(game.moves(), ElementsAre(DominoGame::Move{tile(4, 4).id, 0, FRONT}));

    DominoGame withoutDoubles(DMGAME_MODEL::DREW_GAME, 2);
    deal(withoutDoubles, {}, {tile(6, 5)});
    // Without a double, the holder of the 6-5 begins, here with any of seven tiles.
    EXPECT_EQ(withoutDoubles.turn(), 1);
    EXPECT_EQ(withoutDoubles.moves().size(), 7U);
}

TEST(DominoGameTest, AllFiveScoresEndsThatAddUpToAMultipleOfFive)
{
    DominoGame game(DMGAME_MODEL::ALL_FIVE, 2);
    deal(game, {tile(5, 5), tile(5, 3), tile(2, 2)}, {tile(5, 0), tile(5, 2), tile(6, 3)});

    // The open ends add up to 10, then 10 + 0, 3 + 0 = 3, 3 + 0 + 2 = 5, 3 + 0 + 4 = 7 and 6 + 0 +
    // 4 = 10; 3 and 7 score nothing.
    EXPECT_EQ(play(game, tile(5, 5), FRONT), 10);
    EXPECT_EQ(play(game, tile(5, 0), BACK), 10) << "a double at an end counts both halves";
    EXPECT_EQ(play(game, tile(5, 3), FRONT), 0);
    EXPECT_EQ(play(game, tile(5, 2), TOP), 5) << "the bare end of the column does not count";
    EXPECT_EQ(play(game, tile(2, 2), TOP), 0);
    EXPECT_EQ(play(game, tile(6, 3), FRONT), 10);
}

TEST(DominoGameTest, ABlockedRoundGoesToTheLightestHandWhichLeadsTheNext)
{
    DominoGame game(DMGAME_MODEL::DREW_GAME, 2);
    deal(game, {tile(6, 6), tile(1, 0), tile(6, 2), tile(6, 3), tile(5, 4), tile(0, 0), tile(1, 1)},
         {tile(6, 0), tile(6, 1), tile(3, 2), tile(6, 4), tile(6, 5), tile(2, 2), tile(2, 0)});
    for (const auto& [head, tail] :
         {std::pair{6, 6}, {6, 0}, {1, 0}, {6, 1}, {6, 2}, {3, 2}, {6, 3}, {6, 4}, {5, 4}, {6, 5}})
        play(game, tile(head, tail), FRONT);

    // Both ends show a six, and every six has been played.
    EXPECT_EQ(game.draw().size(), 14U);
    game.pass();
    EXPECT_EQ(game.roundWinner(), 1);
    // The set has 168 pips and 78 lie on the table. The winner holds 6, so the loser's hand, with
    // the whole boneyard drawn, counts 84.
    EXPECT_EQ(game.player(1).total, 84);
    EXPECT_FALSE(game.isOver());

    deal(game, {tile(6, 6)}, {tile(1, 1)});
    // The winner leads with any tile, although the other hand holds the highest double.
    EXPECT_EQ(game.turn(), 1);
    EXPECT_EQ(game.moves().size(), 7U);
    EXPECT_THAT(game.player(1), testing::FieldsAre(testing::SizeIs(7), 0, 84));
}

} // namespace
