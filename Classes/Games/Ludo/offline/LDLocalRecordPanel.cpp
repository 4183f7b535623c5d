/*
 * Lists the saved games from a copy of their keys and lets one be loaded or deleted. The table
 * asks for cells by an index counted from the bottom, which `placeOf` turns into a place in
 * `keys_`; the record itself is fetched from the manager when a row is made. A tapped row posts
 * its key, and the panel answers through `select`, which sets the highlight, the buttons and the
 * notice for an empty list. After a deletion the keys, the table and the selection are brought up
 * to date in that order.
 */
#include "Games/Ludo/offline/LDLocalRecordPanel.h"

#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Games/Ludo/offline/LDRecordCell.h"
#include "Games/Ludo/offline/LDToast.h"
#include "core/NotificationNames.h"
#include "core/services/LanguageInfo.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr Size LIST_SIZE{LDRecordCell::SIZE.width, 688};
/// Between two rows; the lowest row has none beneath it.
constexpr float ROW_GAP = 20;

} // namespace

LDLocalRecordPanel* LDLocalRecordPanel::createPanel()
{
    return build<LDLocalRecordPanel>(&LDLocalRecordPanel::initPanel);
}

bool LDLocalRecordPanel::initPanel()
{
    if (!initWithCsbPath("Games/Ludo/ui/panel/LDLocalListPanel.csb"))
        return false;

    Node& sheet = panelChild("panel");
    LanguageInfo::getInstance()->translateScreen(sheet);
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    deleteButton_ = &sheet.child<Button>("btn_delete").withPressZoom().setDisabledPicture("");
    deleteButton_->onClick([this] { onClickDelete(); });
    loadButton_ = &sheet.child<Button>("btn_load").withPressZoom().setDisabledPicture("");
    loadButton_->onClick([this] { onClickLoad(); });
    noRecord_ = &sheet.child("norecord");

    // `select` walks the cells of the list and sets the buttons and the notice, so all of them
    // must exist before it is called.
    fillList(sheet.child("list_node"));
    select({});
    return true;
}

void LDLocalRecordPanel::fillList(Node& listNode)
{
    // The views point at the keys inside the manager's list, so that list must not change during
    // the loop. Entries that are not dictionaries are left out, and a repeated key is listed once.
    std::unordered_set<std::string_view> listed;
    for (const auto& [key, record] : LDLocalRecordManager::getInstance()->getRecordList().asDictionary()) {
        if (record.isDictionary() && listed.insert(key).second)
            keys_.push_back(key);
    }
    list_ = &listNode.add<TableView>(*this, LIST_SIZE);
    list_->setAnchor({0.5F, 0.5F});
    list_->setScrollBarEnabled(false);
    list_->reloadData();
}

Size LDLocalRecordPanel::tableCellSizeForIndex(TableView&, std::size_t index)
{
    // The gap is part of the cell, except for the lowest. Three rows take 162 + 182 + 182 = 526.
    return {LIST_SIZE.width, LDRecordCell::SIZE.height + (index > 0 ? ROW_GAP : 0)};
}

TableViewCell* LDLocalRecordPanel::tableCellAtIndex(TableView& table, std::size_t index)
{
    const std::size_t place = placeOf(index);
    // The row is made before a cell is taken for reuse, so a failure does not use one up.
    LDRecordCell* row = makeRow(place);
    if (!row)
        return nullptr;
    TableViewCell* cell = table.dequeueCell();
    // A reused cell still holds its old row. It has to go, because `rowOf` looks only at the first
    // child.
    if (cell)
        cell->removeAllChildren();
    else
        cell = make<TableViewCell>();
    // The gap lies beneath the row, and rows are drawn and found from the top.
    const Rect box{0, index > 0 ? ROW_GAP : 0, LDRecordCell::SIZE.width, LDRecordCell::SIZE.height};
    // Moving by the distance between the two centres works whatever the row's anchor is. The
    // centre comes to a height of 81 in the lowest cell and of 101 in the others.
    row->setPosition(row->position() + box.centre() - row->bounds().centre());
    cell->addChild(row);
    cell->setZOrder(static_cast<int>(place));
    return cell;
}

LDRecordCell* LDLocalRecordPanel::makeRow(std::size_t place) const
{
    const std::string& key = keys_[place];
    LDSavedGame game = LDSavedGame::fromValue(LDLocalRecordManager::getInstance()->getRecordList()[key]);
    LDRecordCell* row = LDRecordCell::createCell(key, std::move(game.title), game.mode, game.currId,
                                                 game.isThrow, std::move(game.players));
    // `select` reaches only rows that exist at that moment, so one scrolled into view later gets
    // its highlight here.
    if (row)
        row->setSelected(key == selectedKey_);
    return row;
}

void LDLocalRecordPanel::onEnter()
{
    PanelView::onEnter();
    observe(notifications::LD_SELECT_RECORD, [this](Value& key) { onRecvSelectedCell(key.asString()); });
}

void LDLocalRecordPanel::onRecvSelectedCell(const std::string& key)
{
    // A key that is not listed clears the selection, so the buttons cannot act on a game that this
    // panel does not show.
    select(std::ranges::find(keys_, key) == keys_.end() ? std::string() : key);
}

void LDLocalRecordPanel::select(const std::string& key)
{
    selectedKey_ = key;
    for (const Handle<>& cell : list_->children()) {
        if (LDRecordCell* row = rowOf(*cell))
            row->setSelected(row->getKey() == key);
    }

    noRecord_->setVisible(keys_.empty());
    // With games listed but none selected, both buttons are shown and disabled; with no games they
    // are hidden.
    for (Button* button : {deleteButton_, loadButton_}) {
        button->setVisible(!keys_.empty());
        button->setEnabled(!key.empty());
    }
}

LDRecordCell* LDLocalRecordPanel::rowOf(const Node& cell)
{
    return cell.children().empty() ? nullptr : dynamic_cast<LDRecordCell*>(cell.children().front().get());
}

void LDLocalRecordPanel::onClickDelete()
{
    // On failure nothing here has changed yet, so the game stays listed and selected for another
    // try.
    if (!LDLocalRecordManager::getInstance()->removeRecord(selectedKey_)) {
        showToast(*this, "The saved game could not be deleted");
        return;
    }
    std::erase(keys_, selectedKey_);
    // The rows above keep their places, and those below close up.
    const float offset = list_->scrollOffset();
    // The table must be reloaded after the key is gone, as it takes the number of rows from
    // `keys_`. The offset was read beforehand so that it can be put back.
    list_->reloadData();
    list_->scrollTo(offset);
    select({});
}

void LDLocalRecordPanel::onClickLoad()
{
    // Disabled before anything else, so that a second tap cannot load again. After a failure it
    // stays so until a row is selected.
    loadButton_->setEnabled(false);
    // The selected row may have been scrolled away, so the game is loaded from a row of its own.
    const auto place = static_cast<std::size_t>(std::ranges::find(keys_, selectedKey_) - keys_.begin());
    // If the key is not listed, `place` equals the number of keys and there is no row, which is
    // reported like a damaged game.
    const LDRecordCell* row = place < keys_.size() ? makeRow(place) : nullptr;
    if (row && row->loadGame())
        deleteButton_->setEnabled(false);
    else
        showToast(*this, "This saved game is damaged");
}
