/*
 * Shows one player's seat and links its die to the controller. A tap on the offered die withdraws
 * it and asks the controller for a throw; once the die has landed, the seat waits a moment and
 * tells the controller that the throw is over. Seats are mirrored according to the corner they
 * stand in.
 */
#include "Games/Ludo/offline/LDPlayerLocal.h"

#include "Games/Ludo/offline/LDLocalGameController.h"

namespace {

/// How long the players may look at a die before the game goes on.
constexpr float LOOK_SECONDS = 1;
constexpr int WAITING_DIE_OPACITY = 70;

} // namespace

LDPlayerLocal* LDPlayerLocal::createWithInfo(const LD_LOCAL_PLAYER_INFO& info)
{
    return build<LDPlayerLocal>(&LDPlayerLocal::initWithInfo, info);
}

bool LDPlayerLocal::initWithInfo(const LD_LOCAL_PLAYER_INFO& info)
{
    Node* layout =
        initSeat("Games/Ludo/ui/player/PlayerLocalNode.csb", info.sitNum, "txt_name", info.nickname);
    if (!layout)
        return false;

    idx_ = info.idx;
    showHead(layout->child("bg"), info.sitNum);
    layout->child("name_plate").setVisible(!info.nickname.empty());
    layout->child("tray_" + std::to_string(info.sitNum)).setVisible(true);
    turnGlow_ = &layout->child("turn_glow");
    diceNode_ = &layout->child("dice_node");
    arrowMark_ = &layout->child("arrow");
    keepBobbing(*arrowMark_);
    diceButton_ = &layout->child<Button>("dice_bg");
    diceButton_->onClick([this] { onClickDice(); });

    faceThePlayer();
    // Dice that a resumed game has still to use are shown again.
    for (const int die : info.dicNumVec)
        addThrowNum(die);
    return true;
}

/// The seat is mirrored into its corner; where that would mirror the name, the name is turned back.
void LDPlayerLocal::faceThePlayer()
{
    const Vec2 corner = position() - visibleCentre();
    // At the lower left nothing is mirrored. At the upper right both axes are, which amounts to
    // half a turn, and the name reads properly as it is. At the other two corners one axis is
    // mirrored and the product is -1, so the name is flipped once more.
    const Vec2 mirror{corner.x < 0 ? 1.0F : -1.0F, corner.y < 0 ? 1.0F : -1.0F};
    setScale(mirror);
    nameText().setScaleX(mirror.x * mirror.y);
}

void LDPlayerLocal::showTurn(bool isOwnTurn)
{
    turnGlow_->setVisible(isOwnTurn);
    diceNode_->setOpacity(isOwnTurn ? 255 : WAITING_DIE_OPACITY);
}

void LDPlayerLocal::offerDie(bool isOffered)
{
    diceButton_->setEnabled(isOffered);
    arrowMark_->setVisible(isOffered);
}

void LDPlayerLocal::onClickDice()
{
    // This withdraws the seat's own die; the controller has a method of the same name, for the end
    // of the roll. It comes first so that a second tap finds the button disabled, and so that a
    // die offered again during the throw is not taken back.
    playerThrowEnd();
    LDLocalGameController::getInstance()->playerThrow(idx_);
}

void LDPlayerLocal::onDieLanded()
{
    after(LOOK_SECONDS, [] { LDLocalGameController::getInstance()->playerThrowEnd(); });
}
