#pragma once

#include "core/panels/PanelView.h"

/// Asks whether to leave an offline game, and under which title to save it.
class LDLeaveLocalPanel : public PanelView {
public:
    static LDLeaveLocalPanel* createPanel();

private:
    bool initPanel();
    void onClickNo() { removeFromParent(); }
    void onClickYes();
    bool saveGame() const;

    CheckBox* saveBox_ = nullptr;
    EditBox* titleBox_ = nullptr;
};
