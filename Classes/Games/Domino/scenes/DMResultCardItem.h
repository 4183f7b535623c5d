#pragma once

#include "core/Engine.h"

/// The face of one tile on a round's panel.
class DMResultCardItem : public ImageView {
public:
    /// An id that names no tile gives a blank one. Null if the blank's picture is missing.
    static DMResultCardItem* createWithInfo(int cardId);

private:
    bool initWithInfo(int cardId);
};
