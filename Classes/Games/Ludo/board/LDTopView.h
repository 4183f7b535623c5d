#pragma once

#include "core/Engine.h"

/// The bar across the top of a Ludo game, with the settings pop-up. Online it also has the room's
/// pop-up, the audience and the own diamonds.
///
/// A pop-up closes by itself 3 s after it opens, or at once when one of its buttons acts.
class LDTopView : public Node {
public:
    /// The online bar and the offline one; null if the layout is faulty.
    static LDTopView* create();
    static LDTopView* createLoacl();

    /// At once, as when the game is over.
    void closePopUps();

private:
    bool initOnline();
    bool initLocal();
    /// Builds what both have, and returns the bar's background or null.
    Node* initBar();

    void onClickSetting();
    void onClickReward();
    void onClickRules();
    void onClickExit();

    Node* settingView_ = nullptr;
    /// Null offline.
    Node* rewardView_ = nullptr;
    bool isLocal_ = false;
};
