#pragma once

#include "Hall/events/EventSheet.h"

class ApiAnswer;

/// The chest, ready to be opened. Once the server grants it, this sheet gives way to the raise offer
/// and posts notifications::EVENT_OPEN_SUCCESS.
class OnLineOpenPanel : public EventSheet {
public:
    static OnLineOpenPanel* createWithCsb();

private:
    bool initWithCsbPath(const std::string& path);

    void closeCallBack() { removeFromParent(); }
    void openCallBack();
    void dayRewardAdd(const ApiAnswer& answer);
};
