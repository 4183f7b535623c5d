/*
 * Feeds touches, wheel turns and frames to scrolling views and then reads offsets, world bounds,
 * pixels and recorded taps. Both fixtures place a 500 by 500 view at the same corner and note
 * which rows were tapped. World y grows upwards but snapshots count from the top, so a world
 * height h is read at pixel row 1334 - h. Offsets start at 0 and grow as the finger moves up.
 */
#include "support/StageTest.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/TableView.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 CORNER{100, 400};
constexpr Size VIEW{500, 500};
constexpr Vec2 MIDDLE = CORNER + VIEW.centre();
constexpr float TOP = CORNER.y + VIEW.height;
constexpr float SETTLED = 4;

/// Twenty rows of 80, 20 apart: 1480 more than the view shows.
class ListViewTest : public StageTest {
protected:
    ListViewTest()
    {
        list.setGap(20);
        list.setPosition(CORNER);
        for (int index = 0; index < 20; ++index) {
            auto* row = make<Button>("Common/ui/card.png");
            row->setSize({460, 80}).setName("row" + std::to_string(index));
            row->onClick([this, index] { tapped.push_back(index); });
            list.addItem(row);
        }
    }

    /// A drag that stops before the finger lifts.
    void pull(Vec2 by)
    {
        stage().touchBegan(MIDDLE);
        stage().touchMoved(MIDDLE + by);
        // Half a second of rest leaves no speed for a flick, so the offset moves by the drag
        // alone.
        advance(0.5F);
        stage().touchEnded(MIDDLE + by);
    }

    ListView& list = show(make<ListView>(VIEW));
    std::vector<int> tapped;
};

TEST_F(ListViewTest, ADragOnARowScrollsAndIsNoTapButATremblingTapIsOne)
{
    // MIDDLE is (350, 650). Row n starts out between y 820 - 100n and 900 - 100n, so row 2, at 620
    // to 700, lies under it. A move of (3, 5) is still a tap, one of 30 is not.
    drag(MIDDLE, MIDDLE + Vec2{3, 5});
    pull({0, 30});
    EXPECT_THAT(tapped, ElementsAre(2));

    pull({0, 200});
    advance(SETTLED);
    // Row 4 starts out at 420 to 500, so it is under MIDDLE for offsets between 150 and 230.
    tapAt(MIDDLE);
    EXPECT_THAT(tapped, ElementsAre(2, 4));
}

TEST_F(ListViewTest, RowsOutOfViewAreNeitherDrawnNorTapped)
{
    tap("row6");
    EXPECT_THAT(tapped, IsEmpty());
    const Snapshot shot = snapshot();
    // World y 360 is the middle of row 5, which lies just below the view's edge at 400, so the
    // bare background must show there.
    EXPECT_EQ(shot.at(350, 1334 - 360), shot.at(0, 0));

    list.scrollToBottom(0.1F);
    advance(0.15F);
    EXPECT_FLOAT_EQ(node("row19").worldBounds().y, CORNER.y);
    EXPECT_NE(snapshot().at(350, 1334 - 440), shot.at(0, 0));
    tap("row19");
    EXPECT_THAT(tapped, ElementsAre(19));
}

TEST_F(ListViewTest, AFlickCoastsUntilATouchStopsItWithoutTapping)
{
    drag(MIDDLE, MIDDLE + Vec2{0, 200}, 0.1F);
    advance(0.2F);
    // The finger itself moved only 200, so the rest is coasting.
    EXPECT_GT(list.scrollOffset(), 350);

    tapAt(MIDDLE);
    const float stopped = list.scrollOffset();
    advance(SETTLED);
    EXPECT_EQ(list.scrollOffset(), stopped);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(ListViewTest, ItSpringsBackFromEitherEndUnlessBounceIsOff)
{
    pull({0, -200});
    EXPECT_LT(list.scrollOffset(), -40);
    advance(SETTLED);
    EXPECT_EQ(list.scrollOffset(), 0);

    drag(MIDDLE, MIDDLE + Vec2{0, 600}, 0.1F);
    // 1480 is the last offset at which the list can rest; the flick has to carry it past that
    // before it springs back.
    EXPECT_TRUE(advanceUntil([&] { return list.scrollOffset() > 1480; }));
    advance(SETTLED);
    EXPECT_EQ(list.scrollOffset(), 1480);

    list.setBounces(false);
    pull({0, 200});
    EXPECT_EQ(list.scrollOffset(), 1480);
}

TEST_F(ListViewTest, QuickTurnsOfTheWheelAddUp)
{
    stage().turnWheel(MIDDLE, -1);
    advance(SETTLED);
    const float notch = list.scrollOffset();
    EXPECT_GT(notch, 0);

    // No frame runs between these two turns, so the second must add to where the first is heading
    // and not to the offset reached so far.
    stage().turnWheel(MIDDLE, -1);
    stage().turnWheel(MIDDLE, -1);
    advance(SETTLED);
    EXPECT_FLOAT_EQ(list.scrollOffset(), 3 * notch);
}

TEST_F(ListViewTest, RowsCloseUpAndTheViewStaysWithinThem)
{
    list.removeItem(node("row0"));
    EXPECT_EQ(node("row1").worldBounds(), (Rect{120, TOP - 80, 460, 80}));

    list.scrollToBottom();
    // With 19 rows the last offset is 1380, with 18 it is 1280. The offset must shrink along with
    // the rows, or a gap would open below row 18.
    list.removeItem(node("row19"));
    EXPECT_FLOAT_EQ(node("row18").worldBounds().y, CORNER.y);
}

TEST_F(ListViewTest, AMirroredStripFollowsTheFinger)
{
    list.setDirection(ScrollView::Direction::Horizontal);
    // A scale of -1 flips the list about its own x, so it is moved by its width to cover 100 to
    // 600 again.
    list.setScaleX(-1).setX(CORNER.x + VIEW.width);
    const float before = node("row1").worldBounds().x;

    pull({200, 0});

    EXPECT_NEAR(node("row1").worldBounds().x - before, 200, 15);
}

using ScrollViewTest = StageTest;

TEST_F(ScrollViewTest, TheInnerAreaIsAtLeastTheViewAndStartsAtItsTop)
{
    ScrollView& view = show(make<ScrollView>(VIEW));
    view.setPosition(CORNER);
    view.setInnerSize({500, 263});
    EXPECT_EQ(view.innerSize(), VIEW);

    view.setInnerSize({500, 900});
    const Node& topEdge = view.add<Node>().setPosition({0, 900});
    EXPECT_EQ(topEdge.toWorld({}), (Vec2{CORNER.x, TOP}));
}

class TableViewTest : public StageTest, public TableViewDataSource, public TableViewDelegate {
protected:
    TableViewTest()
    {
        table.setDelegate(this);
        table.setPosition(CORNER);
        table.reloadData();
    }

    std::size_t numberOfCellsInTableView(TableView&) override { return rows; }
    Size tableCellSizeForIndex(TableView&, std::size_t) override { return {500, 114}; }
    void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.index()); }
    TableViewCell* tableCellAtIndex(TableView& asking, std::size_t index) override
    {
        TableViewCell* cell = asking.dequeueCell();
        if (!cell) {
            cell = make<TableViewCell>();
            ++cellsMade;
        }
        cell->setName("row" + std::to_string(index));
        return cell;
    }

    // Members are initialised in this order, so the row count is set before the table is given
    // this object as its source.
    std::size_t rows = 1000;
    int cellsMade = 0;
    std::vector<std::size_t> touched;
    TableView& table = show(make<TableView>(*this, VIEW));
};

TEST_F(TableViewTest, AFewCellsServeAThousandRowsWithTheLastOnTop)
{
    tapAt({300, TOP - 10});
    drag(MIDDLE, MIDDLE + Vec2{0, 400});
    table.scrollToBottom(1);
    advance(SETTLED);
    tapAt({300, CORNER.y + 10});

    // Indexes count up from the bottom, so the tap near the top finds row 999. With rows of 114, a
    // height of 500 touches six at most, hence the limit on cells.
    EXPECT_THAT(touched, ElementsAre(999, 0));
    EXPECT_LE(cellsMade, 6);
}

TEST_F(TableViewTest, AReloadShowsTheTopOfTheNewRows)
{
    table.scrollToBottom();
    rows = 2;
    table.reloadData();
    EXPECT_EQ(table.children().size(), 2U);
    // Two rows fill only 228 of 500 and must still hang from the top.
    EXPECT_FLOAT_EQ(node("row1").worldBounds().top(), TOP);

    rows = 0;
    table.reloadData();
    tapAt(MIDDLE);
    EXPECT_THAT(table.children(), IsEmpty());
    EXPECT_THAT(touched, IsEmpty());
}

} // namespace
