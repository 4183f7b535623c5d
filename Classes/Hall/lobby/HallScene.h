#pragma once

#include "Hall/lobby/HallTabBar.h"
#include "Hall/lobby/HallTopBar.h"
#include "core/account/ShopInfo.h"

#include <optional>

class FriendListResponse;
class GoodsListResponse;
class LoginResponse;
class PlayerInfoSetResponse;

/// The lobby, shown after the login and after every game. While it is on the stage it receives the hall
/// server's messages, for itself and for the panels that it opens.
class HallScene : public Scene {
public:
    static HallScene* create();

protected:
    void onEnter() override;
    void onExit() override;

private:
    enum class ShopTab { Coins = 0, Diamonds = 1 };

    bool init();
    void addBars(Node& content);
    void addGameChooser(Node& content);

    void onSelectedTab(HallTabBar::Tab tab);
    void onClickShop(ShopTab tab);
    void askLastRewardTime();
    /// Asks whether the daily sign-in is to be shown.
    void sendIsShowRequest();
    void logInAgain(const Value& account);

    void onRecvMsg(int cmd, const char* data, int len);
    void onProfileChanged(const PlayerInfoSetResponse& response);
    void onLoggedIn(const LoginResponse& response);
    void onFriendList(const FriendListResponse& response);
    void onGoodsList(const GoodsListResponse& response);

    void openProfile();
    void openSettings();
    void openShop(const std::vector<ShopGoods>& goods, ShopTab tab);
    void openEvents(int lastRewardTime);
    void openSignIn();
    void openFriends();
    /// The tab that opened `sheet` stays chosen while the sheet is open; then the games are.
    void holdTabWhileOpen(Node* sheet);
    void onSheetClosed();

    std::optional<HallTopBar> topBar_;
    std::optional<HallTabBar> tabBar_;
    /// The sheet that a tab has opened, while it is open.
    std::optional<std::weak_ptr<void>> tabSheet_;
    /// Where the shop opens when the goods list arrives.
    ShopTab awaitedShopTab_ = ShopTab::Coins;
};
