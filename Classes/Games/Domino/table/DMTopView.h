#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "core/Engine.h"

/// The bar across the top of the Domino table: the mode, the boneyard's count at a table of two, and the
/// buttons of two pop-ups, the settings and the room's details. At most one of those is open, and not for
/// long.
class DMTopView : public Node {
public:
    /// Null if the layout is faulty.
    static DMTopView* createWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num);

    void setStockNum(int count);

private:
    bool initWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num);
    void showTitle(Node& plate) const;

    void onClickTopCallBack(Button& button);
    void onClickTopSetCallBack(const Button& button);
    void openSettings(Button& button);
    void openRoomInfo(Button& button);
    /// Null if the layout is faulty.
    Node* openPopUp(Button& button, const std::string& path, Vec2 offset);
    void closePopUp();

    DMGAME_MODEL model_ = DMGAME_MODEL::DREW_GAME;
    DMGAME_NUM num_ = DMGAME_NUM::TWO;
    Label* stockText_ = nullptr;
    /// A child of the button that opened it; null while none is open.
    Node* popUp_ = nullptr;
};
