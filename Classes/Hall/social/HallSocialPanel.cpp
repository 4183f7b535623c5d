#include "Hall/social/HallSocialPanel.h"

#include "Hall/social/FriendListTable.h"
#include "Hall/utils/HallWSController.h"
#include "core/NotificationNames.h"
#include "core/services/LanguageInfo.h"
#include "core/services/PlatformManager.h"

namespace {

constexpr int FACEBOOK_TAB = 1;
constexpr int GAME_TAB = 2;
constexpr int UNREAD_TAB = 3;
constexpr std::pair<int, const char*> TAB_NAMES[] = {
    {FACEBOOK_TAB, "btn_fb"}, {GAME_TAB, "btn_game"}, {UNREAD_TAB, "btn_unread"}};

constexpr Size LIST_GROUND_SIZE{708, 680};
/// With no button beneath it, the ground reaches further down.
constexpr Size UNREAD_GROUND_SIZE{708, 820};
constexpr std::size_t ROWS_ABOVE_PICTURE = 3;

} // namespace

HallSocialPanel* HallSocialPanel::createPanel()
{
    return build<HallSocialPanel>(&HallSocialPanel::initPanel);
}

bool HallSocialPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/social/HallSocial.csb"))
        return false;

    Node& sheet = panelChild("panel");
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    for (const auto& [tag, name] : TAB_NAMES) {
        auto& tab = sheet.child<Button>(name);
        tab.setTag(tag);
        tab.onClick([this, &tab] { onSelectTab(tab.tag()); });
        tabs_[tag] = &tab;
    }
    addButton_ = &sheet.child<Button>("btn_add_game").withPressZoom();
    inviteButton_ = &sheet.child<Button>("btn_add_fb").withPressZoom();
    inviteButton_->onClick([] { PlatformManager::getInstance()->facebookFriend(); });

    Node& holder = sheet.child("table_node");
    gameTable_ = holder.addChild(FriendListTable::createWithSize());
    facebookTable_ = holder.addChild(FriendListTable::createWithSize());
    facebookTable_->setVisible(false);
    content_ = &sheet.child("content");
    setLanguage();
    return true;
}

void HallSocialPanel::setLanguage()
{
    LanguageInfo::getInstance()->adaptSheet(panelChild("panel"));
}

void HallSocialPanel::onEnter()
{
    PanelView::onEnter();
    observe(notifications::FRIEND_LIST, [this](const Value& list) { onRecvFriendList(list); });
    HallWSController::getInstance()->getFriendList();
}

void HallSocialPanel::onSelectTab(int tag)
{
    addButton_->setVisible(tag == GAME_TAB);
    gameTable_->setVisible(tag == GAME_TAB);
    inviteButton_->setVisible(tag == FACEBOOK_TAB);
    facebookTable_->setVisible(tag == FACEBOOK_TAB);
    content_->setSize(tag == UNREAD_TAB ? UNREAD_GROUND_SIZE : LIST_GROUND_SIZE);
    for (const auto& [each, tab] : tabs_)
        changeView(*tab, each == tag);
}

void HallSocialPanel::changeView(Button& tab, bool isSelected)
{
    tab.child("cover").setVisible(!isSelected);
}

void HallSocialPanel::onRecvFriendList(const Value& list)
{
    std::vector<FriendInfo> friends;
    for (const Value& entry : list.asArray()) {
        if (entry.isNull())
            break;
        friends.push_back({.idx = entry["idx"].asInt(),
                           .faceUrl = entry["faceUrl"].asString(),
                           .nickname = entry["nickname"].asString(),
                           .placeId = entry["placeId"].asBool()});
    }
    loadGameFriendList(std::move(friends));
}

void HallSocialPanel::loadGameFriendList(std::vector<FriendInfo> friends)
{
    // The picture keeps a short list company; behind a long one it would show between the rows.
    panelChild("panel").child("company").setVisible(friends.size() <= ROWS_ABOVE_PICTURE);
    gameTable_->reflashData(std::move(friends));
}

void HallSocialPanel::loadFbFriendList(std::vector<FriendInfo> friends)
{
    facebookTable_->reflashData(std::move(friends));
}
