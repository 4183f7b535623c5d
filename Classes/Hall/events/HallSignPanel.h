#pragma once

#include "Hall/events/SignInCard.h"
#include "core/panels/PanelView.h"

class ApiAnswer;

/// The seven-day sign-in. It asks for the week as it is built, and signs today at a tap on its card.
class HallSignPanel : public PanelView {
public:
    /// Without `canSignToday` the week is only shown.
    static HallSignPanel* createWithCsb(bool canSignToday);

private:
    bool initWithCsbPath(const char* path, bool canSignToday);
    void initCards(Node& sheet);
    void setLanguage();

    void signClickCallBack(Button& sender);
    void closeClickCallBack() { removeFromParent(); }
    void signInTimeInfoByNewPlateCallback(const ApiAnswer& answer);
    void signInRecordAddNewPlateCallBack(const ApiAnswer& answer);
    void setSignStatu();
    void setSignMessage();

    std::vector<SignInCard> cards_;
    SignInWeek week_;
    int tappedTag_ = 0;
    bool canSignToday_ = false;
};
