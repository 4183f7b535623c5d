#pragma once

#include "Games/Domino/rules/DMCardInfo.h"
#include "core/Engine.h"

/// One tile, in a hand or on the desk. A face-up hand tile starts gray and untouchable; once it is made
/// touchable, a tap posts notifications::DM_CARD_CHOOSE.
class DMCardItem : public Button {
public:
    /// The `place` of a tile that lies on the desk; any other place is the seat of its holder.
    static constexpr int ON_DESK = 5;

    /// The face shows at the own seat, and elsewhere when `faceUp` is 1. Null if its picture is missing.
    static DMCardItem* createWithInfo(int place, DM_CARD_INFO info, int owner, int faceUp);

    /// All zeros while the tile is face down.
    DM_CARD_INFO getCardInfo() const { return cardInfo_; }
    void setCardInfo(DM_CARD_INFO info) { cardInfo_ = info; }
    /// 2 for a double, 1 for a single.
    int getSingleOrDouble() const { return cardInfo_.isDouble() ? 2 : 1; }

    /// These change the look alone.
    void setDmCardItemGray() { showMask(true); }
    void setDMCardItemHight() { showMask(false); }
    bool isGray() const { return mask_ && mask_->isVisible(); }

private:
    bool initWithInfo(int place, DM_CARD_INFO info, int faceUp);
    void showMask(bool shown);

    DM_CARD_INFO cardInfo_;
    Node* mask_ = nullptr;
};
