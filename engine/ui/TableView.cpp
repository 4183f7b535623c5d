/*
 * Keeps the edges of the rows from the lowest up, finds the rows in view among them by binary
 * search, and asks the source for cells for those alone. Cells that leave the view are queued, and
 * the source may take them back through dequeueCell to fill them again.
 */
#include "ui/TableView.h"

#include "scene/FramePool.h"

#include <span>

namespace engine {

void TableView::reloadData()
{
    // No index lies in an empty range, so this queues every shown cell for the new rows to reuse.
    queueCellsOutside(0, 0);
    rowEdges_ = {0};
    scrollToTop();
    const std::size_t count = source_.numberOfCellsInTableView(*this);
    for (std::size_t index = 0; index < count; ++index)
        rowEdges_.push_back(rowEdges_.back() + source_.tableCellSizeForIndex(*this, index).height);
    refresh();
}

TableViewCell* TableView::dequeueCell()
{
    if (queued_.empty())
        return nullptr;
    TableViewCell* cell = queued_.back().get();
    // Handed over before the slot is popped, since popping would give up the queue's hold on the
    // cell.
    FramePool::instance().keep(std::move(queued_.back()));
    queued_.pop_back();
    return cell;
}

void TableView::onScrolled()
{
    const Rect view = areaInView();
    const auto lowerEdges = std::span(rowEdges_).first(rowEdges_.size() - 1);
    const auto upperEdges = std::span(rowEdges_).subspan(1);
    // With edges 0, 40 and 100 and a view from 40 to 100, first is 1 and end is 2: a row that
    // merely touches the view's edge stays out.
    const auto first =
        static_cast<std::size_t>(std::ranges::upper_bound(upperEdges, view.y) - upperEdges.begin());
    const auto end =
        static_cast<std::size_t>(std::ranges::lower_bound(lowerEdges, view.top()) - lowerEdges.begin());

    queueCellsOutside(first, end);
    for (std::size_t index = first; index < end; ++index) {
        if (!shown_.contains(index))
            showRow(index);
    }
}

void TableView::queueCellsOutside(std::size_t first, std::size_t end)
{
    std::erase_if(shown_, [&](const auto& row) {
        const auto& [index, cell] = row;
        if (index >= first && index < end)
            return false;
        cell->removeFromParent();
        queued_.push_back(cell);
        return true;
    });
}

void TableView::showRow(std::size_t index)
{
    TableViewCell* cell = source_.tableCellAtIndex(*this, index);
    if (!cell)
        return;
    cell->index_ = index;
    cell->setSize(source_.tableCellSizeForIndex(*this, index)).setPosition({0, rowEdges_[index]});
    shown_[index] = handleOf(*addChild(cell));
}

void TableView::onTap(Vec2 world)
{
    for (const auto& [index, cell] : shown_) {
        // Leaves the loop with the call, since a delegate that reloads the table empties the map
        // being walked.
        if (delegate_ && cell->coversWorldPoint(world))
            return delegate_->tableCellTouched(*this, *cell);
    }
}

} // namespace engine
