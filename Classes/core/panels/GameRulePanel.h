#pragma once

#include "core/panels/PanelView.h"

/// The rules of both games and all their modes, on one page.
class GameRulePanel : public PanelView {
public:
    /// The page is the same for every game and mode. Null if the layout is faulty.
    static GameRulePanel* createPanel(int gameId, int mode);

private:
    bool initPanel();
    void setLanguage();
    void onClickClose() { removeFromParent(); }
};
