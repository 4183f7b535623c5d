/*
 * Builds a seat from its player's record and then shows what happens to that player. The seat
 * number is checked first, because it picks the position and the row of `LOOKS` that the later
 * methods use unchecked. `initUI` then loads the layout and keeps pointers to the parts that
 * change: score, avatar button and countdown. The record is not copied, so the name is read once
 * while the id, the account and the profile are read again when needed.
 */
#include "Games/Domino/table/DMPlayerOnline.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/table/DMTableLayout.h"
#include "core/ZOrder.h"
#include "core/panels/GameUserInfoPanel.h"
#include "core/services/LanguageInfo.h"
#include "core/widgets/ChatMsgBubble.h"
#include "core/widgets/CircleProgressTimer.h"
#include "core/widgets/NetSprite.h"
#include "core/widgets/VoiceVolumeShow.h"

namespace {

// What differs between the seats; everything else is built alike.
struct SeatLook {
    const char* layout;
    Vec2 root;
    /// In the layout's root.
    Vec2 meter;
    Vec2 passSign;
    int bubbleDirection;
};

constexpr const char* SIDE_LAYOUT = "Games/Domino/dominocsb/DMPlayerVerNode.csb";
// Indexed by `DMSeat`: own, right, top, left. Both sides share a layout and differ only in the
// bubble's direction.
constexpr std::array<SeatLook, DM_SEAT_COUNT> LOOKS{{
    {"Games/Domino/dominocsb/DMPlayerDownNode.csb", {30, 0}, {-145, 0}, {50, 100}, 0},
    {SIDE_LAYOUT, {0, 0}, {-25, 25}, {0, 130}, 3},
    {"Games/Domino/dominocsb/DMPlayerUpNode.csb", {0, 0}, {-70, 0}, {0, 50}, 2},
    {SIDE_LAYOUT, {0, 0}, {-25, 25}, {0, 130}, 1},
}};

constexpr float TURN_SECONDS = 8;
constexpr float PULSE_SECONDS = 0.2F;
constexpr float PULSE_SCALE = 0.7F;
constexpr float REST_SCALE = 0.5F;
constexpr float PASS_SECONDS = 0.5F;
constexpr Vec2 SCORE_TO_BUBBLE{-150, 30};

enum Z { BUBBLE_Z = 2, PASS_Z = 10, METER_Z = 100 };

} // namespace

DMPlayerOnline* DMPlayerOnline::createWithPlayerInfo(DMPlayerInfo* record)
{
    return build<DMPlayerOnline>(&DMPlayerOnline::initWithPlayerInfo, record);
}

bool DMPlayerOnline::initWithPlayerInfo(DMPlayerInfo* record)
{
    playerInfo_ = record;
    sitNum_ = record->getSitNum();
    // A failure here makes the factory give null, before any table is indexed.
    if (sitNum_ < 0 || sitNum_ >= DM_SEAT_COUNT)
        return false;

    setPosition(visibleCentre() + DM_SEAT_OFFSETS[sitNum_] + notchShift(sitNum_));
    return initUI();
}

bool DMPlayerOnline::initUI()
{
    const SeatLook& look = LOOKS[sitNum_];
    Node* root = addChild(loadLayout(look.layout));
    if (!root)
        return false;

    root->setPosition(look.root);
    root->child<Text>("nameTxt").setText(playerInfo_->getNickname());
    scoreTxt_ = &root->child("scoreBg").child<Text>("scoreTxt");
    scoreTxt_->setText("0");
    headBtn_ = &root->child<Button>("headBtn");
    headBtn_->setTag(sitNum_);
    headBtn_->onClick([this] { clickCallBack(); });
    // The seat does without a voice meter if none can be made, whereas a missing countdown makes
    // the whole seat fail.
    if (Node* meter = root->addChild(VoiceVolumeShow::createWithUid(playerInfo_->getId()), METER_Z))
        meter->setPosition(look.meter);
    return addAvatar(headBtn_->child("headNode"));
}

bool DMPlayerOnline::addAvatar(Node& headNode)
{
    NetSprite::addTableAvatar(headNode, playerInfo_->getFaceUrl());
    timer_ = headNode.addChild(CircleProgressTimer::createWithSpAndTime(NetSprite::TABLE_DISC, TURN_SECONDS));
    // `playerBegin` and `playerEnd` use the timer without a check, so a seat must not exist
    // without one.
    return timer_ != nullptr;
}

void DMPlayerOnline::clickCallBack()
{
    // The panel goes to the seat's parent, so it is ordered among the table's own children and not
    // inside this seat.
    parent()->addChild(GameUserInfoPanel::createPanel(DOMINO_GAME_ID, cardRecord()), TABLE_Z_SHEETS);
}

LD_PLAYER_INFO DMPlayerOnline::cardRecord() const
{
    const DM_MY_INFO account = playerInfo_->getMyInfo();
    const DM_PLAYER_INFO profile = playerInfo_->getDmPlayerInfo();
    return {.money = account.money,
            .gold = account.gold,
            .idx = profile.idx,
            .faceId = profile.faceId,
            .nikeName = profile.nikeName,
            .country = profile.country,
            .level = profile.level,
            .winCount = profile.winCount,
            .totalCount = profile.totalCount};
}

void DMPlayerOnline::playerBegin()
{
    headBtn_->stopAllActions();
    // The button grows from 0.5 to 0.7 and back in 0.4 seconds. The scales are absolute, so a
    // pulse that cuts off an earlier one still ends at 0.5.
    headBtn_->runAction(
        act::sequence(act::scaleTo(PULSE_SECONDS, PULSE_SCALE), act::scaleTo(PULSE_SECONDS, REST_SCALE)));
    timer_->countdownStart();
}

void DMPlayerOnline::playerEnd()
{
    timer_->countdownEnd();
}

void DMPlayerOnline::setPlayerScore(int idx, int score)
{
    // Lets a caller pass each line of a round to every seat; only the seat with that id takes it.
    if (idx == playerInfo_->getId())
        scoreTxt_->setText(std::to_string(score));
}

void DMPlayerOnline::showChatMsg(bool isEmoji, const std::string& text)
{
    if (chatBubble_)
        chatBubble_->removeFromParent();
    const Vec2 position = scoreTxt_->position() + SCORE_TO_BUBBLE;
    // Holds null if no bubble could be made, and then the next message has nothing to remove.
    chatBubble_ = addChild(
        ChatMsgBubble::createWithMsg(isEmoji, text, LOOKS[sitNum_].bubbleDirection, position), BUBBLE_Z);
}

void DMPlayerOnline::showPass()
{
    Node* sign = addChild(loadLayout("Games/Domino/dominocsb/DMPassNode.csb"), PASS_Z);
    if (!sign)
        return;
    LanguageInfo::getInstance()->setTitleString(sign->child<Text>("passTxt"));
    // The sign removes itself after half a second, so no pointer to it is kept.
    sign->setPosition(LOOKS[sitNum_].passSign)
        .runAction(act::sequence(act::delay(PASS_SECONDS), act::removeSelf()));
}
