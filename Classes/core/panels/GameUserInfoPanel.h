#pragma once

#include "Games/Ludo/rules/LDRecords.h"
#include "core/panels/PanelView.h"

/// The card of a player at the table: the profile, and the record in the table's game. The own card
/// adds the purse, and any other the buttons to befriend and to mute.
class GameUserInfoPanel : public PanelView {
public:
    /// Null if the layout is faulty.
    static GameUserInfoPanel* createPanel(int gameId, const LD_PLAYER_INFO& player);

private:
    bool initPanel(int gameId, const LD_PLAYER_INFO& player);
    void setLanguage(bool isOwnCard);
    void showProfile(const LD_PLAYER_INFO& player);
    void showRecord(int gameId, const LD_PLAYER_INFO& player);
    void showPurse(const LD_PLAYER_INFO& player);
    void initButtons();

    void onClickClose() { removeFromParent(); }
    void onClickAdd(Button& button);
    /// Changes the caption only; voices are switched at the seats.
    void onClickMute(Button& button);

    Node* sheet_ = nullptr;
    int playerId_ = 0;
    bool isMuted_ = false;
};
