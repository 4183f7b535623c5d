#include "Games/Ludo/offline/LDLocalRecordPanel.h"

#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Games/Ludo/offline/LDRecordCell.h"
#include "Games/Ludo/offline/LDToast.h"
#include "core/NotificationNames.h"
#include "core/services/LanguageInfo.h"

namespace {

constexpr Size LIST_SIZE{LDRecordCell::SIZE.width, 688};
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

    fillList(sheet.child("list_node"));
    select(nullptr);
    return true;
}

void LDLocalRecordPanel::fillList(Node& listNode)
{
    list_ = &listNode.add<ListView>(LIST_SIZE);
    list_->setAnchor({0.5F, 0.5F});
    list_->setGap(ROW_GAP);
    list_->setScrollBarEnabled(false);

    for (const auto& [key, record] : LDLocalRecordManager::getInstance()->getRecordList().asDictionary()) {
        if (!record.isDictionary())
            continue;
        LDSavedGame game = LDSavedGame::fromValue(record);
        LDRecordCell* row = LDRecordCell::createCell(key, std::move(game.title), game.mode, game.currId,
                                                     game.isThrow, std::move(game.players));
        if (row && rows_.emplace(key, row).second)
            list_->addItem(row);
    }
}

void LDLocalRecordPanel::onEnter()
{
    PanelView::onEnter();
    observe(notifications::LD_SELECT_RECORD, [this](Value& key) { onRecvSelectedCell(key.asString()); });
}

void LDLocalRecordPanel::onRecvSelectedCell(const std::string& key)
{
    const auto found = rows_.find(key);
    select(found == rows_.end() ? nullptr : found->second);
}

void LDLocalRecordPanel::select(LDRecordCell* row)
{
    selected_ = row;
    for (const auto& [key, other] : rows_)
        other->setSelected(other == row);

    noRecord_->setVisible(rows_.empty());
    for (Button* button : {deleteButton_, loadButton_}) {
        button->setVisible(!rows_.empty());
        button->setEnabled(row != nullptr);
    }
}

void LDLocalRecordPanel::onClickDelete()
{
    if (!LDLocalRecordManager::getInstance()->removeRecord(selected_->getKey())) {
        showToast(*this, "The saved game could not be deleted");
        return;
    }
    rows_.erase(selected_->getKey());
    list_->removeItem(*selected_);
    select(nullptr);
}

void LDLocalRecordPanel::onClickLoad()
{
    loadButton_->setEnabled(false);
    if (selected_->loadGame())
        deleteButton_->setEnabled(false);
    else
        showToast(*this, "This saved game is damaged");
}
