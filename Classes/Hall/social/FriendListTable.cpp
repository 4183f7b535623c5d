#include "Hall/social/FriendListTable.h"

#include "Hall/social/SocialFriendCell.h"

namespace {

constexpr Size TABLE_SIZE{690, 660};
constexpr Size ROW_SIZE{690, 114};

} // namespace

FriendListTable::FriendListTable() : table_(add<TableView>(*this, TABLE_SIZE))
{
    table_.setDelegate(this);
    table_.setPosition(Vec2{} - TABLE_SIZE.centre());
}

void FriendListTable::reflashData(std::vector<FriendInfo> friends)
{
    friends_ = std::move(friends);
    table_.reloadData();
}

Size FriendListTable::tableCellSizeForIndex(TableView&, std::size_t)
{
    return ROW_SIZE;
}

TableViewCell* FriendListTable::tableCellAtIndex(TableView& table, std::size_t index)
{
    auto* cell = static_cast<SocialFriendCell*>(table.dequeueCell());
    if (!cell)
        cell = SocialFriendCell::create();
    if (cell)
        cell->updateCell(friends_[index]);
    return cell;
}
