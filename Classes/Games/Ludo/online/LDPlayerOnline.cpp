/*
 * Shows one player's seat at the online table: head, name, dice, countdown rings, voice meter and
 * chat bubble. Setup fills the layout for the seat's corner, adds the rethrow button, arrow and
 * robot mark for the own player only, and mirrors seats on the right at the end. The table then
 * calls the begin and end methods as the server reports each phase; clicks on the dice or the
 * rethrow button only send requests.
 */
#include "Games/Ludo/online/LDPlayerOnline.h"

#include "Games/Ludo/LDGameTypes.h"
#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "core/ZOrder.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/panels/GameUserInfoPanel.h"
#include "core/widgets/ChatMsgBubble.h"
#include "core/widgets/CircleProgressTimer.h"
#include "core/widgets/NetSprite.h"
#include "core/widgets/VoiceVolumeShow.h"

namespace {

constexpr float TURN_SECONDS = 10;
constexpr float RETHROW_SECONDS = 1;
constexpr float POP_SCALE = 1.2F;
constexpr float POP_SECONDS = 0.2F;
constexpr float ROBOT_WIDTH = 90;
constexpr Vec2 VOICE_METER_PLACE{-20, 0};
constexpr Vec2 BUBBLE_OFFSET{0, 8};
constexpr int BUBBLE_Z = 2;
constexpr int VOICE_METER_Z = 100;

// Null if the ring cannot be created; initWithInfo checks for that once all rings have been
// requested.
CircleProgressTimer* addRing(Node& holder, const char* name, const std::string& picture, float seconds)
{
    auto* ring = holder.addChild(CircleProgressTimer::createWithSpAndTime(picture, seconds));
    if (ring)
        ring->setName(name);
    return ring;
}

} // namespace

LDPlayerOnline* LDPlayerOnline::createWithInfo(const LD_PLAYER_INFO& info)
{
    return build<LDPlayerOnline>(&LDPlayerOnline::initWithInfo, info);
}

bool LDPlayerOnline::initWithInfo(const LD_PLAYER_INFO& info)
{
    playerInfo_ = info;
    // Set before anything else is built, since it decides which controls exist. The arrow, robot
    // mark and cost text are assigned only for the own seat, so later uses of them must test it.
    isSelf_ = info.idx == PlayerLoginInfo::getInstance()->getIdx();
    const Vec2 corner = LD_SEAT_POINTS.at(static_cast<std::size_t>(ludo::wrapArea(info.sitNum)));
    // The layout holds a name text and a plate for both sides. Seats with a negative y use the
    // "up" pair, the others the "down" pair.
    const std::string nameSide = corner.y < 0 ? "up" : "down";
    Node* layout = initSeat("Games/Ludo/ui/player/PlayerOnlineNode.csb", info.sitNum, "txt_name_" + nameSide,
                            info.nikeName);
    if (!layout)
        return false;

    layout->child("name_plate_" + nameSide).setVisible(true);
    layout->child("tray_" + std::to_string(ludo::wrapArea(info.color))).setVisible(true);
    turnGlow_ = &layout->child("turn_glow");
    headBg_ = &layout->child("bg");
    dynamic_cast<Button&>(showHead(*headBg_, info.color, info.faceUrl)).onClick([this] { onClickHead(); });
    throwRing_ = addRing(layout->child("timer_node"), "throw_ring", NetSprite::TABLE_DISC, TURN_SECONDS);
    chooseRing_ = addRing(layout->child("timer_node"), "choose_ring", NetSprite::TABLE_DISC, TURN_SECONDS);
    layout->child<Button>("dice_bg").onClick([] { LDWSController::getInstance()->operateThrow(); });

    Node& voiceMeter = *addChild(VoiceVolumeShow::createWithUid(info.idx), VOICE_METER_Z);
    voiceMeter.setPosition(VOICE_METER_PLACE);

    layout->child("btn_reset").setVisible(isSelf_);
    if (isSelf_)
        initOwnControls(*layout);
    // Must come before mirror, which uses the throw and choice rings unchecked. The rethrow ring
    // is required only on the own seat, as others never create one here.
    if (!throwRing_ || !chooseRing_ || (isSelf_ && !rethrowRing_))
        return false;
    if (corner.x > 0)
        mirror(voiceMeter);
    return true;
}

void LDPlayerOnline::initOwnControls(Node& layout)
{
    auto& rethrowButton = layout.child<Button>("btn_reset");
    rethrowButton.onClick([] { LDWSController::getInstance()->operateRethrow(); });
    rethrowRing_ = addRing(rethrowButton.child("timer_nodes"), "rethrow_ring",
                           "Games/Ludo/ui/player/bg_reset_timer.png", RETHROW_SECONDS);
    costText_ = &rethrowButton.child<Label>("txt_cost");

    arrowMark_ = &layout.child("arrow");
    keepBobbing(*arrowMark_);
    robotMark_ = &layout.child("robot");
    // Brings the picture to a width of 90 whatever its own size: one 180 wide is scaled by 0.5.
    robotMark_->setScale(ROBOT_WIDTH / robotMark_->size().width);
}

/// A seat on the right is the mirror image of one on the left, but for what has a reading direction.
void LDPlayerOnline::mirror(Node& voiceMeter)
{
    // The seat is flipped as a whole, and the parts inside it are flipped once more: -1 * -1 = 1,
    // so the name, head and voice meter look as they do on the left.
    for (Node* node : std::initializer_list<Node*>{this, &nameText(), headBg_, &voiceMeter})
        node->setScaleX(-1);
    // Flipping the seat also flips the way a ring runs, so its direction is set anew.
    throwRing_->setReverseDirection(false);
    chooseRing_->setReverseDirection(false);
}

void LDPlayerOnline::onClickHead()
{
    // Added to the parent and not to the seat, so that the panel is not flipped with a mirrored
    // seat.
    parent()->addChild(GameUserInfoPanel::createPanel(LUDO_GAME_ID, playerInfo_), TABLE_Z_SHEETS);
}

void LDPlayerOnline::showTurn(bool isOwnTurn)
{
    turnGlow_->setVisible(isOwnTurn);
}

void LDPlayerOnline::playerThrowBegin()
{
    // The seat's scale stands for the head's at rest: on a mirrored seat both have x = -1, so the
    // head grows to -1.2 and returns to -1 without turning round. The head's own scale would be
    // too large if read during an earlier pop.
    const Vec2 atRest = scale();
    // Ends a pop still under way, so that two do not pull at the same scale.
    headBg_->stopAllActions();
    headBg_->runAction(
        act::sequence(act::scaleTo(POP_SECONDS, atRest * POP_SCALE), act::scaleTo(POP_SECONDS, atRest)));
    throwRing_->countdownStart();
    if (isSelf_)
        arrowMark_->setVisible(true);
}

void LDPlayerOnline::playerThrowEnd()
{
    throwRing_->countdownEnd();
    if (isSelf_)
        arrowMark_->setVisible(false);
}

void LDPlayerOnline::playerRethrowBegin(int cost)
{
    // Only the own seat has a cost text; the countdown below runs for any seat.
    if (isSelf_)
        costText_->setText(std::to_string(cost));
    rethrowCountdown().countdownStart();
}

void LDPlayerOnline::playerRethrowEnd()
{
    rethrowCountdown().countdownEnd();
}

void LDPlayerOnline::playerSelectBegin()
{
    chooseRing_->countdownStart();
}

void LDPlayerOnline::playerSelectEnd()
{
    chooseRing_->countdownEnd();
}

void LDPlayerOnline::setIsRobot(bool inTrust)
{
    // Reports about other players arrive here too, but their seats have no mark to show.
    if (isSelf_)
        robotMark_->setVisible(inTrust);
}

void LDPlayerOnline::showChatMsg(bool isPicture, const std::string& message)
{
    // A seat shows one bubble at a time: a new message takes the place of the last.
    if (chatBubble_)
        chatBubble_->removeFromParent();
    chatBubble_ = addChild(ChatMsgBubble::createWithMsg(isPicture, message, playerInfo_.sitNum,
                                                        nameText().position() + BUBBLE_OFFSET),
                           BUBBLE_Z);
}
