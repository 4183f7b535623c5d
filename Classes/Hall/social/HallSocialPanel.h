#pragma once

#include "Hall/social/FriendInfo.h"
#include "core/panels/PanelView.h"

#include <map>

class FriendListTable;

/// The friends sheet. It asks the hall for the list as it opens, and shows every
/// notifications::FRIEND_LIST on its game tab.
class HallSocialPanel : public PanelView {
public:
    static HallSocialPanel* createPanel();

    /// Each replaces the rows of its tab.
    void loadGameFriendList(std::vector<FriendInfo> friends);
    void loadFbFriendList(std::vector<FriendInfo> friends);

protected:
    void onEnter() override;

private:
    bool initPanel();
    void setLanguage();

    void onClickClose() { removeFromParent(); }
    void onSelectTab(int tag);
    static void changeView(Button& tab, bool isSelected);
    void onRecvFriendList(const Value& list);

    /// By tag.
    std::map<int, Button*> tabs_;
    Button* addButton_ = nullptr;
    Button* inviteButton_ = nullptr;
    FriendListTable* facebookTable_ = nullptr;
    FriendListTable* gameTable_ = nullptr;
    Node* content_ = nullptr;
};
