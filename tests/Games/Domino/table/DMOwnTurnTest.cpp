/*
 * Plays the own turn by tapping tiles and the markers at the ends where a tile fits, then checks
 * the plays sent. A recorded play holds the tile's id, the id of the tile it is laid against, or 0
 * for a lead, and the end. A tap merely sends a request: the tile moves to the desk when `play()`
 * delivers the server's event. Tests that leave this event out can therefore tap on with the same
 * tile.
 */
#include "Games/Domino/DMTableTest.h"

#include <random>

using namespace domino;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DMOwnTurnTest : public DMTableTest {
protected:
    /// The opponent leads the double six, and it is the player's turn.
    void answerDoubleSix(const Tiles& hand)
    {
        // The opponent gets a second tile so that its hand is not empty after the lead.
        deal({{MY_ID, hand}, {TOP_ID, {tile(6, 6), tile(1, 0)}}});
        turnOf(TOP_ID);
        play(TOP_ID, tile(6, 6));
        turnOf(MY_ID);
        advance(0.5F);
    }

    /// Plays a shuffled set by taps until nothing fits, each tile at any end that it fits.
    void playOutByTaps(unsigned seed)
    {
        // The seed drives both the shuffle and the choice of markers, so a failing game can be
        // repeated.
        std::mt19937 random(seed);
        Tiles stock = tileSet();
        std::ranges::shuffle(stock, random);
        deal({{MY_ID, {tile(0, 0)}}});
        // The player holds the 0-0 throughout, so it must not come up again as a lead or a draw.
        std::erase(stock, tile(0, 0));
        turnOf(TOP_ID);
        play(TOP_ID, stock.back());
        stock.pop_back();

        const auto fitsNow = [this](const DM_CARD_INFO& t) {
            return !fittingEnds(t, desk().openEnds()).empty();
        };
        // Erasing invalidates `next`, which is why the condition searches anew before it is used
        // again. The stock loses a tile on each pass, so the loop ends.
        for (auto next = stock.end(); (next = std::ranges::find_if(stock, fitsNow)) != stock.end();
             stock.erase(next)) {
            draw(MY_ID, {*next});
            turnOf(MY_ID);
            step(1);
            tap(inHand(*next));
            ASSERT_THAT(desk().markers(), testing::Not(IsEmpty()));
            expectAllOnScreen();
            playAtMarker(*next, *desk().markers()[random() % desk().markers().size()]);
        }
    }

    void playAtMarker(const DM_CARD_INFO& chosen, const DMCardAuto& marker)
    {
        // Bounds and end are copied before the tap, because the markers are gone once the play has
        // arrived.
        const Rect marked = marker.bounds();
        const int end = marker.deskSort();
        tap(marker);
        ASSERT_EQ(plays().back()[0], chosen.id);
        ASSERT_EQ(plays().back()[2], end);

        // Stands for the server's consent. The tile must then come to rest where the marker was,
        // to within 0.1.
        play(MY_ID, chosen, end);
        step(1);
        const Rect landed = desk().tiles().back()->bounds();
        EXPECT_LT((landed.origin() - marked.origin()).length(), 0.1F);
        EXPECT_NEAR(landed.width, marked.width, 0.1F);
    }

    void expectAllOnScreen() const
    {
        for (const auto& piece : desk().children()) {
            const Rect box = piece->worldBounds();
            EXPECT_TRUE(safeArea().contains(box.origin()) && safeArea().contains({box.right(), box.top()}));
        }
    }
};

} // namespace

TEST_F(DMOwnTurnTest, TheGameOpensWithTheHighestDoubleWhichOneTapPlays)
{
    sitDown();
    deal({{MY_ID, {tile(5, 5), tile(6, 6), tile(4, 2)}}});
    turnOf(MY_ID);
    advance(0.5F);
    EXPECT_THAT(playable(), ElementsAre(7));

    // The 5-5 is not playable while the 6-6 is in the hand, so its tap sends nothing. The first
    // tap on the 6-6 plays it and the second must not send it again.
    tap(inHand(tile(5, 5)));
    tap(inHand(tile(6, 6)));
    tap(inHand(tile(6, 6)));

    EXPECT_THAT(plays(), ElementsAre(Play{7, 0, FRONT}));
    EXPECT_EQ(inHand(tile(6, 6)).position().y, 33);
    const auto request = game.last<ClientDomino::GameOperateRequest>();
    EXPECT_EQ(request.roomid(), ROOM_ID);
    EXPECT_EQ(request.type(), ClientDomino::DOMINO);
    EXPECT_EQ(request.op(), ClientDomino::DOMINO_PLAY);
}

TEST_F(DMOwnTurnTest, WithoutADoubleAnyTileLeadsAndALeadByTheServerLeavesNoTapArmed)
{
    sitDown();
    deal({{MY_ID, {tile(6, 5), tile(5, 2), tile(4, 1)}}});
    turnOf(MY_ID);
    EXPECT_THAT(playable(), SizeIs(3));

    // The server leads for the player, so the hand is locked until the next turn. There the first
    // tap on the 5-2 just selects it, with nothing left over from the turn before.
    play(MY_ID, tile(6, 5));
    EXPECT_THAT(playable(), IsEmpty());
    turnOf(MY_ID);
    tap(inHand(tile(5, 2)));
    EXPECT_THAT(plays(), IsEmpty());

    // One end fits, so a second tap on the tile is enough.
    tap(inHand(tile(5, 2)));
    EXPECT_THAT(plays(), ElementsAre(Play{21, 28, BACK}));
}

TEST_F(DMOwnTurnTest, ATileThatFitsBothEndsWaitsForATapOnAMarker)
{
    sitDown();
    answerDoubleSix({tile(6, 1), tile(3, 2), tile(6, 4)});
    EXPECT_THAT(playable(), ElementsAre(18, 27));

    tap(inHand(tile(6, 1)));
    tap(inHand(tile(6, 4)));
    // The third tap hits the tile already selected: it neither plays nor sounds, hence two select
    // sounds. Choosing the 6-4 has put the 6-1 back to height 3.
    tap(inHand(tile(6, 4)));
    screenshot("domino_choice");
    EXPECT_THAT(plays(), IsEmpty());
    EXPECT_EQ(audio.count("Sounds/select.mp3"), 2);
    EXPECT_EQ(inHand(tile(6, 1)).position().y, 3);
    ASSERT_THAT(desk().markers(), SizeIs(2));
    EXPECT_GT(desk().markers()[0]->worldBounds().y, desk().markers()[1]->worldBounds().y);

    tap(*desk().markers()[0]);
    EXPECT_THAT(plays(), ElementsAre(Play{27, 7, FRONT}));

    // The server may have played another tile meanwhile.
    play(MY_ID, tile(6, 1));
    EXPECT_THAT(desk().markers(), IsEmpty());
    EXPECT_EQ(inHand(tile(6, 4)).position().y, 3);
}

TEST_F(DMOwnTurnTest, ANewRoundStartsFromABareDeskAndAnyTileLeadsIt)
{
    sitDown();
    answerDoubleSix({tile(6, 1)});
    // The round ends with a tile still selected and another laid at the TOP end, so markers, tiles
    // and the opponent's hand all have to be cleared by the next deal.
    tap(inHand(tile(6, 1)));
    reportPlay(TOP_ID, tile(1, 0, FRONT, TOP));
    endRound({{.playerId = MY_ID}});

    deal({{MY_ID, {tile(3, 3), tile(2, 1)}}}, ClientDomino::GAME_ING);
    EXPECT_THAT(desk().children(), IsEmpty());
    EXPECT_THAT(table().handOf(TOP_ID)->children(), IsEmpty());

    turnOf(MY_ID);
    advance(0.5F);
    // The hand holds the 3-3, yet the 2-1 may lead: the duty to open with the highest double does
    // not carry over to a later round.
    tap(inHand(tile(2, 1)));
    EXPECT_THAT(plays(), ElementsAre(Play{14, 0, FRONT}));
}

TEST_F(DMOwnTurnTest, InAllFiveAnyTileLeadsAndTheSpinnerOpensTheColumn)
{
    sitDown(DMGAME_MODEL::ALL_FIVE);
    deal({{MY_ID, {tile(6, 5), tile(5, 2), tile(4, 4)}}});
    turnOf(MY_ID);
    advance(0.5F);
    tap(inHand(tile(6, 5)));
    play(MY_ID, tile(6, 5));
    // The 5-5, id 6, is laid against the 5 of the lead. Its open sides give the 5-2 three ends,
    // BACK, TOP and BOTTOM, while the 4-4 fits nowhere.
    play(TOP_ID, tile(5, 5), BACK);

    turnOf(MY_ID);
    EXPECT_THAT(playable(), ElementsAre(21));
    tap(inHand(tile(5, 2)));
    // No event answers these taps, so the markers stay and all three can be tried in one turn.
    for (const DMCardAuto* marker : desk().markers())
        tap(*marker);

    EXPECT_THAT(plays(),
                ElementsAre(Play{28, 0, FRONT}, Play{21, 6, BACK}, Play{21, 6, TOP}, Play{21, 6, BOTTOM}));
    EXPECT_EQ(desk().scale().x, 0.5F);
    EXPECT_EQ(desk().position(), (Vec2{375, 735}));
}

TEST_F(DMOwnTurnTest, EveryTileLandsOnItsMarkerAndNothingLeavesTheScreen)
{
    unsigned seed = 0;
    for (const ScreenShape& shape : ALL_SCREENS)
        for (const DMGAME_MODEL model : {DMGAME_MODEL::DREW_GAME, DMGAME_MODEL::ALL_FIVE}) {
            SCOPED_TRACE(++seed);
            restart();
            setScreen(shape);
            // The model changes with every seed and the seat count with every second one: 1 and 4
            // play with two, 2 and 3 with four. Four seeds in a row thus cover all pairs of the
            // two.
            sitDown(model, seed % 4 < 2 ? DMGAME_NUM::TWO : DMGAME_NUM::FOUR);
            playOutByTaps(seed);
            // Guards against a game that got stuck early and would have tested hardly any of the
            // layout.
            EXPECT_GT(desk().tiles().size(), 15U);
            screenshot((model == DMGAME_MODEL::ALL_FIVE ? "domino_cross_" : "domino_line_") +
                       std::string(shape.name));
        }
}
