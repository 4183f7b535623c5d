/*
 * Builds the panel from its layout and turns the chosen mode and level into a stake, which goes to
 * the match scene on start. The level changes only through setLevel, which rewrites the stake and
 * limits the two step buttons; the callback of the mode choice sends it back to 0.
 */
#include "Games/Ludo/online/LDRoomCreatePanel.h"

#include "Games/Ludo/online/LDMatchScene.h"
#include "Hall/utils/HallWSController.h"
#include "core/services/LanguageInfo.h"

namespace {

constexpr float FLIP_SECONDS = 0.4F;

} // namespace

LDRoomCreatePanel* LDRoomCreatePanel::createWithNum(int players)
{
    return build<LDRoomCreatePanel>(&LDRoomCreatePanel::initWithNum, players);
}

bool LDRoomCreatePanel::initWithNum(int players)
{
    if (!initWithCsbPath("Hall/ui/room/RoomCreatePanel.csb"))
        return false;
    players_ = players;

    Node& sheet = panelChild("panel");
    sheet.child<Label>("txt_title").setText(std::to_string(players) + "PLAYERS");
    LanguageInfo::getInstance()->translateScreen(sheet);
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    sheet.child<Button>("btn_question").withPressZoom();
    sheet.child<Button>("btn_start").withPressZoom().onClick([this] { onClickStart(); });
    modelChoice_.emplace(sheet, [this] { setLevel(0); });

    addButton_ = &sheet.child<Button>("btn_add");
    addButton_->withPressZoom().onClick([this] { onClickAdd(); });
    reduceButton_ = &sheet.child<Button>("btn_reduce");
    reduceButton_->withPressZoom().onClick([this] { onClickReduce(); });
    stakeText_ = &sheet.child<Label>("txt_coin");
    setLevel(0);
    return true;
}

// Disabling a button at its end of the range keeps level_ between 0 and LD_BET_LEVELS - 1, since
// the click handlers do not check it. The buttons, the label and modelChoice_ must be set before
// the first call, so initWithNum makes it last.
void LDRoomCreatePanel::setLevel(int level)
{
    level_ = level;
    reduceButton_->setEnabled(level > 0);
    addButton_->setEnabled(level < LD_BET_LEVELS - 1);
    stakeText_->setText(std::to_string(stake()));
}

int LDRoomCreatePanel::stake() const
{
    return LD_ROOM_BET_TABLE.at(static_cast<std::size_t>(modelChoice_->model()))
        .at(static_cast<std::size_t>(level_));
}

void LDRoomCreatePanel::onClickStart()
{
    // The empty callback replaces the earlier one before the scene goes, so that hall messages no
    // longer reach it.
    HallWSController::getInstance()->setOnRecvCallback({});
    stage().replaceScene(
        LDMatchScene::createWithInfo(stake(), LDGAME_NUM{players_}, modelChoice_->model(), 0),
        Transition::flipHorizontally(FLIP_SECONDS));
}
