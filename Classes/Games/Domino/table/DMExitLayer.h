#pragma once

#include "core/panels/PanelView.h"

/// Asks before the player leaves a Domino table. Leaving only sends the request: the panel goes with the
/// table, once the server has agreed.
class DMExitLayer : public PanelView {
public:
    /// Null if the layout is faulty.
    static DMExitLayer* createWithCsb();

private:
    bool initWithCsb();
    void clickCallBack(const Button& button);
};
