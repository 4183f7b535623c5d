/*
 * Collects the mode, the number of players and their names, and starts an offline game with them.
 * The number is not stored: `offerNames` enables the name fields of those who play, and
 * `onClickStart` reads the players back from these fields. The chosen count button is the disabled
 * one. The players pass through the controller, which seats them, before the game scene is
 * created.
 */
#include "Games/Ludo/offline/LDLocalRoomPanel.h"

#include "Games/Ludo/board/LDChess.h"
#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Games/Ludo/offline/LDLocalRecordPanel.h"
#include "Hall/utils/HallWSController.h"
#include "core/services/LanguageInfo.h"

namespace {

constexpr int ABSENT_OPACITY = 100;

TextField& nameField(Node& playerNode)
{
    return playerNode.child<TextField>("name");
}

} // namespace

LDLocalRoomPanel* LDLocalRoomPanel::createPanel()
{
    return build<LDLocalRoomPanel>(&LDLocalRoomPanel::initPanel);
}

bool LDLocalRoomPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/room/LocalCreatePanel.csb"))
        return false;

    Node& sheet = panelChild("panel");
    LanguageInfo::getInstance()->translateScreen(sheet);
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    sheet.child<Button>("btn_question").withPressZoom();
    sheet.child<Button>("btn_start").withPressZoom().onClick([this] { onClickStart(); });
    sheet.child<Button>("btn_load").withPressZoom().onClick([this] { onClickLoad(); });
    modelChoice_.emplace(sheet);
    initCountButtons(sheet);

    // The nodes are numbered from 1 and the players from 0, so player 0 has "player1".
    for (int number = 0; Node * &playerNode : playerNodes_)
        playerNode = &sheet.child("player" + std::to_string(++number));
    // Two players is the first choice, which has to agree with the count button that
    // `initCountButtons` leaves alone. The player nodes must be found before this.
    offerNames(ludo::MIN_PLAYERS);
    // The saved games are read while the panel slides in, before the list of them can be asked for.
    LDLocalRecordManager::getInstance()->readAhead();
    return true;
}

void LDLocalRoomPanel::initCountButtons(Node& sheet)
{
    for (int tag = 0; Button * &button : countButtons_) {
        button = &sheet.child<Button>("btn_num" + std::to_string(tag + ludo::MIN_PLAYERS));
        button->setTag(tag);
        button->onClick([this, button] { onClickNum(*button); });
        // The colour of a chosen label is taken from the layout, so it must be read before
        // `setBtnNumStatus` paints the label white. The first button keeps the look it has in the
        // layout.
        selectedLabelColour_ = button->child<Label>("num").style().color;
        if (tag > 0)
            setBtnNumStatus(*button, true);
        ++tag;
    }
}

void LDLocalRoomPanel::onClickNum(const Button& tapped)
{
    // The tapped button is disabled and the others enabled, so the present choice cannot be tapped
    // again.
    for (Button* button : countButtons_)
        setBtnNumStatus(*button, button != &tapped);
    offerNames(tapped.tag() + ludo::MIN_PLAYERS);
}

void LDLocalRoomPanel::setBtnNumStatus(Button& button, bool enabled) const
{
    button.setEnabled(enabled);
    for (const char* label : {"num", "txt"})
        button.child<Label>(label).setTextColor(enabled ? colors::white : selectedLabelColour_);
}

void LDLocalRoomPanel::offerNames(int players)
{
    for (int idx = 0; Node * playerNode : playerNodes_) {
        const bool plays = idx < players;
        // Rows of absent players stay in view but dimmed. For three players, rows 0 to 2 are
        // enabled and row 3 is not.
        playerNode->setOpacity(plays ? 255 : ABSENT_OPACITY);
        nameField(*playerNode).setEnabled(plays);
        ++idx;
    }

    // Two players sit opposite each other, so the second and third rows then trade colours.
    const bool areOpposite = players == ludo::MIN_PLAYERS;
    // Both pictures are set on every call, so going from two players to three undoes the trade.
    // With two, the second row shows picture 2 and the third picture 1.
    playerNodes_[1]->child<Sprite>("piece").setFile(LDChess::pictureOf(areOpposite ? 2 : 1));
    playerNodes_[2]->child<Sprite>("piece").setFile(LDChess::pictureOf(areOpposite ? 1 : 2));
}

void LDLocalRoomPanel::onClickStart()
{
    HallWSController::getInstance()->setOnRecvCallback({});

    LDLocalPlayers players;
    for (int idx = 0; Node * playerNode : playerNodes_) {
        // The enabled rows are the first ones, so the idx values run from 0 without a gap. A name
        // may be empty, and the seat then hides its name plate.
        if (const TextField& field = nameField(*playerNode); field.isEnabled())
            players[idx] = {.idx = idx, .nickname = field.text(), .sitNum = idx};
        ++idx;
    }
    // The scene is given the players as the controller seated them, not as they were entered, so
    // that both work with the same seats.
    players = LDLocalGameController::getInstance()->getPlayerInfos(std::move(players));
    stage().replaceScene(LDGameSceneLocal::createWithPlayerInfosAndModel(players, modelChoice_->model()),
                         LDGameSceneLocal::flip());
}

void LDLocalRoomPanel::onClickLoad()
{
    addChild(LDLocalRecordPanel::createPanel());
}
