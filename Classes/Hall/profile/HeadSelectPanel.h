#pragma once

#include "core/panels/PanelView.h"

class NetSprite;

/// The chooser of the built-in avatars. As it closes it posts notifications::SELECTED_HEAD, with the
/// player's present avatar if none was tapped.
class HeadSelectPanel : public PanelView {
public:
    static HeadSelectPanel* createPanel();

protected:
    void onExit() override;

private:
    bool initPanel();
    void setLanguage();
    void initChoices(Node& content);
    void showTickOn(const Node& button);

    void onClickClose() { removeFromParent(); }
    void onClickHead(const Button& button);

    std::string faceUrl_;
    NetSprite* preview_ = nullptr;
    Node* tick_ = nullptr;
};
