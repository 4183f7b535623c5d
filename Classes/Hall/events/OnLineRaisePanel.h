#pragma once

#include "Hall/events/EventSheet.h"

class ApiAnswer;

/// The chest just opened, with the offer to raise its reward.
class OnLineRaisePanel : public EventSheet {
public:
    static OnLineRaisePanel* createWithCsb();

private:
    bool initWithCsbPath(const std::string& path);

    void raiseClickCallBack();
    void backClickCallBack() { removeFromParent(); }
    void closeClickCallBack() { removeFromParent(); }
    void dayRewardRaise(const ApiAnswer& answer);
};
