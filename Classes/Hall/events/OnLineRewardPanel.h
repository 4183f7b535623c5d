#pragma once

#include "Hall/events/EventSheet.h"

/// The chest while it is still locked, with a countdown of its own that stops at zero.
class OnLineRewardPanel : public EventSheet {
public:
    static OnLineRewardPanel* createWithCsb();

    /// Counts down from `seconds`.
    void setMaxTime(int seconds);

private:
    bool initWithCsbPath(const std::string& path);

    void clickCallBack() { removeFromParent(); }
    void updateCustom();
    void setDownTimeText();

    int secondsLeft_ = 0;
    Routine tick_;
};
