#pragma once

#include "core/Engine.h"

/// A drop marker: the place where the chosen tile would lie. A tap posts notifications::DM_CARD_AUTO.
class DMCardAuto : public Button {
public:
    /// Null if its picture is missing.
    static DMCardAuto* createWithInfo(int cardId, int deskSort);

    int cardId() const { return cardId_; }
    int deskSort() const { return deskSort_; }

private:
    bool initWithInfo(int cardId, int deskSort);

    int cardId_ = 0;
    int deskSort_ = 0;
};
