/*
 * Checks what the table layer shows for deals, draws, plays, turns, passes and chat. The tests
 * push events through the fixture, let the animations run with `advance()` and then measure node
 * positions, visible texts, sounds and draw batches. Own tiles are compared with an exact row,
 * while the screen tests rebuild the table for several shapes and check bounds. Where no time
 * passes between two events, the second one meets animations that are still running, and this is
 * part of what is tested.
 */
#include "Games/Domino/DMTableTest.h"
#include "core/services/LanguageInfo.h"
#include "core/widgets/ChatMsgBubble.h"
#include "core/widgets/CircleProgressTimer.h"

using namespace domino;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DMGameLayerTest : public DMTableTest {
protected:
    // Counts from 1, so (8, 7) copies the indexes 7 to 13. `firstId - 1 + count` must not pass the
    // end of the set, as the iterators are not checked.
    static Tiles tilesFrom(int firstId, int count)
    {
        // Both iterators must point into the same container, hence the named local: two calls of
        // `tileSet()` could yield two separate ones.
        const Tiles set = tileSet();
        return {set.begin() + firstId - 1, set.begin() + firstId - 1 + count};
    }

    // Tile i must lie at `start + pitch * i`, at the resting height 3 and at full scale, so a
    // lifted or still moving tile fails. The size is asserted first because the loop indexes up to
    // `count`; a failed assertion leaves this helper but not the calling test.
    void expectOwnRow(size_t count, float start, float pitch) const
    {
        const auto& tiles = table().handOf(MY_ID)->tiles();
        ASSERT_THAT(tiles, SizeIs(count));
        for (size_t i = 0; i < count; ++i) {
            EXPECT_NEAR(tiles[i]->position().x, start + pitch * static_cast<float>(i), 0.01);
            EXPECT_NEAR(tiles[i]->position().y, 3, 0.01);
            EXPECT_EQ(tiles[i]->scale().x, 1);
        }
    }

    // Takes a visible timer for a running one, so a seat whose turn is over has to hide its timer.
    long runningCountdowns() const
    {
        return std::ranges::count_if(all<CircleProgressTimer>(), &Node::isVisible);
    }

    /// What is drawn of `root` and below it. A plain node draws nothing, whatever its size.
    static void collectDrawn(const Node& root, std::vector<const Node*>& drawn)
    {
        // A hidden node hides all below it, so the whole branch is left out.
        if (!root.isVisible())
            return;
        // `typeid` compares the exact class: objects of classes derived from Node pass, plain
        // containers do not. Their children are still visited below, since a container may hold
        // nodes that draw.
        if (typeid(root) != typeid(Node) && !root.size().isEmpty())
            drawn.push_back(&root);
        for (const auto& child : root.children())
            collectDrawn(*child, drawn);
    }
};

} // namespace

TEST_F(DMGameLayerTest, AHandFansOutClosesUpAndMakesRoomForDrawnTiles)
{
    sitDown();
    deal({{MY_ID, tilesFrom(1, 7)}, {TOP_ID, tilesFrom(8, 7)}});
    advance(0.5F);
    expectOwnRow(7, 45.5F, 97);
    // Tiles of another player carry a default record, so their pips are unknown to the table
    // although this deal names them.
    EXPECT_EQ(table().handOf(TOP_ID)->tiles().front()->getCardInfo(), DM_CARD_INFO{});

    // No time passes between the play and the check: the six tiles left must have closed up at
    // once, from a start of 45.5 to one of 84.
    play(MY_ID, tile(6, 6));
    expectOwnRow(6, 84, 97);
    EXPECT_THAT(table().seatOf(MY_ID)->getPlayerInfo()->getDmCardVec(), SizeIs(6));

    // Nine tiles no longer fit at the pitch of 97, so it shrinks to 82.875 and the last one lies
    // at 1 + 8 * 82.875 = 664. A drawn tile starts at height 600 and needs the second that follows
    // to come down.
    draw(MY_ID, tilesFrom(20, 3));
    EXPECT_EQ(table().handOf(MY_ID)->tiles().back()->position().y, 600);
    advance(1);
    expectOwnRow(9, 1, 82.875F);
    EXPECT_EQ(audio.count("Sounds/play_card.mp3"), 1);
    EXPECT_EQ(audio.count("Sounds/fill_card.mp3"), 3);
}

TEST_F(DMGameLayerTest, EventsThatArriveTogetherLeaveEveryTileInItsPlace)
{
    sitDown();
    // The second deal replaces the first, or there would be twelve tiles. Then 6 + 1 - 1 = 6 stay
    // in the hand and one lies on the desk, 7 in all.
    deal({{MY_ID, tilesFrom(1, 6)}});
    deal({{MY_ID, tilesFrom(1, 6)}});
    draw(MY_ID, tilesFrom(20, 1));
    play(MY_ID, tile(0, 0));
    advance(1);

    expectOwnRow(6, 84, 97);
    EXPECT_THAT(all<DMCardItem>(), SizeIs(7));
}

TEST_F(DMGameLayerTest, StrangePlayersAndTilesDoNoHarm)
{
    for (const DMGAME_MODEL model : {DMGAME_MODEL::DREW_GAME, DMGAME_MODEL::ALL_FIVE}) {
        restart();
        // The previous pass ends with plays on the desk, and their sounds must not count against
        // the silence expected in this one.
        audio.effects.clear();
        sitDown(model);
        // The id 99 with pips 7 and -1 still gets a tile in the hand, whereas player 404 has no
        // seat and gets none, which makes two tiles and not nine.
        deal({{MY_ID, {{.id = 99, .headNum = 7, .tailNum = -1}, tile(2, 1)}}, {404, tilesFrom(1, 7)}});
        turnOf(404);
        turnOf(404, ClientDomino::DOMINO_PASS_SELF);
        draw(404, tilesFrom(8, 1));
        play(404, tile(6, 6));
        chat(404, "Hello");
        EXPECT_THAT(audio.effects, IsEmpty());
        EXPECT_THAT(all<DMCardItem>(), SizeIs(2));

        play(TOP_ID, tile(6, 2));
        // The odd tile is put on the desk but must not upset the open ends: the 2 of the 6-2 can
        // still be matched, so 2-1 with the id 14 is playable and the tile 99 is not.
        reportPlay(TOP_ID, {.id = -5, .headNum = 1 << 30, .side = 9, .deskSort = BOTTOM});
        turnOf(MY_ID);
        advance(0.5F);
        EXPECT_THAT(desk().tiles(), SizeIs(2));
        EXPECT_THAT(playable(), ElementsAre(14));
    }
}

TEST_F(DMGameLayerTest, ASeatCountsDownItsTurnAndShowsAPassForAMoment)
{
    sitDown(DMGAME_MODEL::DREW_GAME, DMGAME_NUM::FOUR);
    turnOf(TOP_ID);
    EXPECT_EQ(runningCountdowns(), 1);
    play(TOP_ID, tile(6, 6));
    EXPECT_EQ(runningCountdowns(), 0);

    // The passes come without a pause, so the four signs are up at the same time, one at each
    // seat. They have to be gone 0.6 seconds later.
    for (const int id : {MY_ID, RIGHT_ID, TOP_ID, LEFT_ID})
        turnOf(id, ClientDomino::DOMINO_PASS_SELF);
    screenshot("domino_pass");
    EXPECT_THAT(shownTexts(), Contains("Pass").Times(4));
    EXPECT_EQ(audio.count("Sounds/pass.mp3"), 4);
    advance(0.6F);
    EXPECT_FALSE(isShown("pass"));
}

TEST_F(DMGameLayerTest, ChatReadsTheRightWayRoundAndStaysOnScreenAtEverySeat)
{
    const std::string phrase = "Hurry up, everybody is waiting!";
    for (const ScreenShape& shape : ALL_SCREENS) {
        restart();
        setScreen(shape);
        sitDown(DMGAME_MODEL::DREW_GAME, DMGAME_NUM::FOUR);
        deal({{MY_ID, tilesFrom(22, 7)},
              {RIGHT_ID, tilesFrom(1, 7)},
              {TOP_ID, tilesFrom(8, 7)},
              {LEFT_ID, tilesFrom(15, 7)}});
        turnOf(TOP_ID);
        advance(3);
        // The emoji is followed at once by the phrase, which has to take its bubble's place: four
        // bubbles are expected, not eight.
        for (const int id : {MY_ID, RIGHT_ID, TOP_ID, LEFT_ID}) {
            chat(id, "smile.png");
            chat(id, phrase);
        }
        advance(0.2F);
        screenshot("domino_chat_" + std::string(shape.name));

        EXPECT_THAT(all<ChatMsgBubble>(), SizeIs(4));
        EXPECT_THAT(shownTexts(), Contains(phrase).Times(4));
        EXPECT_THAT(mirroredTexts(), IsEmpty());
        // Just the left and right edges are checked, on the labels of the whole scene and not
        // merely on those in the bubbles.
        for (const Label* label : all<Label>()) {
            EXPECT_GE(label->worldBounds().x, 0);
            EXPECT_LE(label->worldBounds().right(), visibleSize().width);
        }
    }
}

TEST_F(DMGameLayerTest, EverySeatAndHandStaysClearOfTheTopBarAndTheScreensEdges)
{
    constexpr ScreenShape DEEP_NOTCH{"deep_notch", {1080, 2340}, 132, 102};
    for (const ScreenShape& shape : {DESIGN_SCREEN, TALL_SCREEN, DEEP_NOTCH, WIDE_SCREEN})
        for (const auto language : {LanguageInfo::Language::English, LanguageInfo::Language::Arabic})
            for (const DMGAME_NUM num : {DMGAME_NUM::TWO, DMGAME_NUM::FOUR}) {
                // Names both the trace and the screenshot. Seat count, language and shape are all
                // part of it, so the 4 * 2 * 2 = 16 tables do not overwrite each other's pictures.
                const std::string name = "domino_seats_" + std::to_string(static_cast<int>(num)) + "_" +
                                         (language == LanguageInfo::Language::Arabic ? "ar_" : "en_") +
                                         shape.name;
                SCOPED_TRACE(name);
                restart();
                // Screen and language are set after the restart and before sitting down, so that
                // the table is built with them.
                setScreen(shape);
                LanguageInfo::getInstance()->setLanguage(language);
                sitDown(DMGAME_MODEL::DREW_GAME, num);
                // The hands share no tile: 1 to 9 and 10 to 18, then 19 to 23 and 24 to 28 when
                // four play, which uses up the ids to 28.
                std::map<int, Tiles> hands{{MY_ID, tilesFrom(1, 9)}, {TOP_ID, tilesFrom(10, 9)}};
                if (num == DMGAME_NUM::FOUR)
                    hands.insert({{RIGHT_ID, tilesFrom(19, 5)}, {LEFT_ID, tilesFrom(24, 5)}});
                deal(hands);
                turnOf(TOP_ID);
                advance(1);
                screenshot(name);

                std::vector<const Node*> drawn;
                for (const auto& [id, tiles] : hands) {
                    collectDrawn(*table().seatOf(id), drawn);
                    collectDrawn(*table().handOf(id), drawn);
                }
                const Rect topBar = node("top_bg").worldBounds();
                for (const Node* part : drawn) {
                    const Rect box = part->worldBounds();
                    EXPECT_FALSE(box.overlaps(topBar)) << part->name() << " at y " << box.y;
                    // Two opposite corners are enough, since a rectangle that has both inside the
                    // safe area lies inside it completely.
                    EXPECT_TRUE(safeArea().contains(box.origin()) &&
                                safeArea().contains({box.right(), box.top()}))
                        << part->name() << " at y " << box.y;
                }
            }
}

TEST_F(DMGameLayerTest, TheOwnPlayerCardGetsTheRealCoinsAndDiamonds)
{
    sitDown();
    const LD_PLAYER_INFO card = table().seatOf(MY_ID)->cardRecord();

    EXPECT_EQ(card.money, 24500);
    EXPECT_EQ(card.gold, 120);
}

TEST_F(DMGameLayerTest, AnEmojiIsShownAsItsPicture)
{
    sitDown();
    chat(TOP_ID, "smile.png");
    // A name with a path in front is no emoji: it gets a bubble too, but as plain text. `Times(0)`
    // turns the second matcher round, so no text on screen may contain "smile".
    chat(MY_ID, "../frown.png");

    EXPECT_THAT(all<ChatMsgBubble>(), SizeIs(2));
    EXPECT_THAT(shownTexts(),
                testing::AllOf(Contains("../frown.png"), Contains(testing::HasSubstr("smile")).Times(0)));
}

TEST_F(DMGameLayerTest, AHandOfTilesDrawsInOneBatch)
{
    sitDown();
    deal({{MY_ID, tilesFrom(1, 7)}, {TOP_ID, tilesFrom(8, 7)}});
    advance(0.5F);
    Rect hand = table().handOf(MY_ID)->tiles().front()->worldBounds();
    for (const auto* tile : table().handOf(MY_ID)->tiles()) {
        const Rect bounds = tile->worldBounds();
        // The far edges are taken before x and y move, because `right()` and `top()` depend on
        // them. With x lowered first, the old right edge would be lost.
        const float right = std::max(hand.right(), bounds.right());
        const float top = std::max(hand.top(), bounds.top());
        hand.x = std::min(hand.x, bounds.x);
        hand.y = std::min(hand.y, bounds.y);
        hand = {hand.x, hand.y, right - hand.x, top - hand.y};
    }

    DrawList list;
    stage().record(list);
    // A batch counts when all its corners lie within the hand's bounds. One that also drew
    // something elsewhere would not count, and one without vertices would, as `all_of` is true for
    // an empty range.
    const auto isInHand = [&](const DrawList::Batch& batch) {
        const auto corners = std::span(list.vertices()).subspan(batch.firstVertex, batch.vertexCount);
        return std::ranges::all_of(corners,
                                   [&](const auto& corner) { return hand.contains(corner.position); });
    };
    EXPECT_EQ(std::ranges::count_if(list.batches(), isInHand), 1) << "bodies, pips and masks share a picture";
}
