#pragma once

#include "core/panels/PanelView.h"

class NetSprite;

/// The player's own profile, with the nickname, avatar and country to edit. Saving sends all three
/// and closes it; the hall scene takes the server's answer.
class HallBasicInfoPanel : public PanelView, public EditBoxDelegate {
public:
    static HallBasicInfoPanel* createPanel();

    void editBoxReturn(EditBox&) override { updateSaveButton(); }

protected:
    void onEnter() override;

private:
    bool initPanel();
    void setLanguage();
    void initAvatar(Node& holder);
    void initNickname(Node& sheet, const std::string& nickname);
    void showCountry(const Value& country);
    void updateSaveButton();

    void onClickClose() { removeFromParent(); }
    void onClickHead();
    void onClickCountry();
    void onClickSave();
    void onRecvSelectedCountry(const Value& country);
    void onRecvSelectedFace(const std::string& faceUrl);

    EditBox* nicknameBox_ = nullptr;
    Button* countryButton_ = nullptr;
    Button* saveButton_ = nullptr;
    NetSprite* avatar_ = nullptr;
    /// What saving would send.
    std::string faceUrl_;
    int country_ = 0;
};
