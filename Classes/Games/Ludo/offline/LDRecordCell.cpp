/*
 * Shows one saved game as a row and can open it. The row keeps its own copy of the game, so
 * loading does not read the record again. A tap only posts the key; whoever owns the list decides
 * on the selection and calls `setSelected`. The row can be built from a damaged record, and the
 * test whether it can be played waits until `loadGame`.
 */
#include "Games/Ludo/offline/LDRecordCell.h"

#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/rules/LDPosition.h"
#include "Games/Ludo/utils/LDModelName.h"
#include "Hall/utils/HallWSController.h"
#include "core/NotificationNames.h"

namespace {

/// Two players fill only the upper line of names, which then moves to the middle.
constexpr float SINGLE_LINE_DROP = 20;

} // namespace

LDRecordCell* LDRecordCell::createCell(std::string key, std::string title, LDGAME_MODEL mode, int currId,
                                       bool isThrow, std::vector<LD_LOCAL_PLAYER_INFO> players)
{
    return build<LDRecordCell>(&LDRecordCell::initCell, std::move(key),
                               LDSavedGame{std::move(title), mode, currId, isThrow, std::move(players)});
}

bool LDRecordCell::initCell(std::string key, LDSavedGame game)
{
    Node* layout = addChild(loadLayout("Games/Ludo/ui/panel/LocalListCell.csb"));
    if (!layout)
        return false;

    key_ = std::move(key);
    game_ = std::move(game);
    setSize(SIZE);
    background_ = &layout->setPosition(SIZE.centre()).child<Button>("bg");
    // Touches are passed on, so that a drag that begins on a row can still scroll the list.
    background_->setSwallowsTouches(false);
    background_->onClick([this] { onSelectedCell(); });
    background_->child<Label>("title").setText(game_.title);
    // For MASTER the label keeps what the layout gives it.
    if (game_.mode != LDGAME_MODEL::MASTER)
        showModelName(background_->child<Label>("mode"), game_.mode);
    showPlayers();
    return true;
}

void LDRecordCell::showPlayers()
{
    for (const LD_LOCAL_PLAYER_INFO& player : game_.players) {
        Node* seat = background_->findChild("player_" + std::to_string(player.sitNum));
        // A seat number without a node is skipped, so a damaged record still gets its row and can
        // be selected and deleted.
        if (!seat)
            continue;
        seat->setVisible(true).child<Label>("name").setText(player.nickname);
        // The shift is relative to the layout, so this must run only once for each row: a second
        // run would lower the names by 40 instead of 20.
        if (game_.players.size() == ludo::MIN_PLAYERS)
            seat->setY(seat->position().y - SINGLE_LINE_DROP);
    }
}

void LDRecordCell::onSelectedCell() const
{
    postNotification(notifications::LD_SELECT_RECORD, key_);
}

bool LDRecordCell::loadGame() const
{
    // Tested before anything is touched, so a refusal leaves the hall and its callback as they
    // are.
    if (!game_.isPlayable())
        return false;

    HallWSController::getInstance()->setOnRecvCallback({});
    // The key goes along with the game, as it names the record that is being resumed.
    stage().replaceScene(
        LDGameSceneLocal::createLocal(key_, game_.mode, game_.currId, game_.isThrow, game_.playersByIdx()),
        LDGameSceneLocal::flip());
    return true;
}
