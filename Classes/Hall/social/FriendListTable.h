#pragma once

#include "Hall/social/FriendInfo.h"
#include "core/Engine.h"

/// A scrolling list of friends, centred on its position. The last friend is the topmost.
class FriendListTable : public Node, public TableViewDataSource, public TableViewDelegate {
public:
    static FriendListTable* createWithSize() { return make<FriendListTable>(); }

    FriendListTable();

    /// Replaces every row, and scrolls to the top.
    void reflashData(std::vector<FriendInfo> friends);

    Size tableCellSizeForIndex(TableView& table, std::size_t index) override;
    TableViewCell* tableCellAtIndex(TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(TableView&) override { return friends_.size(); }
    void tableCellTouched(TableView&, TableViewCell&) override {}

private:
    std::vector<FriendInfo> friends_;
    TableView& table_;
};
