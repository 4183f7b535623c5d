#pragma once

#include "ui/ScrollView.h"

#include <map>

namespace engine {

class TableView;

/// A row of a table, anchored at its lower-left corner. The table gives it its size.
class TableViewCell : public Node {
public:
    /// The row that it shows at present.
    std::size_t index() const { return index_; }

private:
    friend class TableView;
    std::size_t index_ = 0;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual Size tableCellSizeForIndex(TableView& table, std::size_t index) = 0;
    /// A cell filled for that row: one from `TableView::dequeueCell`, or else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView& table, std::size_t index) = 0;
    virtual std::size_t numberOfCellsInTableView(TableView& table) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableCellTouched(TableView& table, TableViewCell& cell) = 0;
};

/// A vertical list that holds cells only for the rows in view. Row 0 is the lowest.
/// Its data source and delegate must outlive it, as the node that holds it does.
class TableView : public ScrollView {
public:
    /// Empty until `reloadData`.
    TableView(TableViewDataSource& source, Size size) : ScrollView(size), source_(source) {}

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    /// Asks for the rows afresh and shows the top.
    void reloadData();
    /// A cell that has left the view, or null.
    TableViewCell* dequeueCell();

protected:
    Rect innerArea() const override { return {0, 0, size().width, rowEdges_.back()}; }
    void onScrolled() override;
    void onTap(Vec2 world) override;

private:
    void queueCellsOutside(std::size_t first, std::size_t end);
    void showRow(std::size_t index);

    TableViewDataSource& source_;
    TableViewDelegate* delegate_ = nullptr;
    /// The y of each row's lower edge, and then of the last row's upper one.
    std::vector<float> rowEdges_{0};
    std::map<std::size_t, Handle<TableViewCell>> shown_;
    std::vector<Handle<TableViewCell>> queued_;
};

} // namespace engine
