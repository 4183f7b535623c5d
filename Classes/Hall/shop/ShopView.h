#pragma once

#include "core/account/ShopInfo.h"
#include "core/panels/PanelView.h"

#include <array>

class ApiAnswer;

/// The shop: packs of coins and of diamonds on two tabs. It reads the same in every language. A buy
/// tap asks the server for an order; PendingPurchase decides what goes on to the store.
class ShopView : public PanelView {
public:
    static constexpr int COIN_TAB = 0;
    static constexpr int DIAMOND_TAB = 1;

    static ShopView* createWithCsb();

    /// Fills both tabs. Goods that are neither coins nor diamonds are left out.
    void setShopListData(const std::vector<ShopGoods>& goods);
    /// Shows one tab.
    void setSelectBottom(int tab);
    /// Lays one tab out afresh from the goods that the shop already has.
    void setShopItemMessage(int tab);
    /// The same for the coins and for the diamonds; the argument is not read.
    void loadShopCoinData(const std::vector<ShopGoods>&) { setShopItemMessage(COIN_TAB); }
    void loadShopDimondData(const std::vector<ShopGoods>&) { setShopItemMessage(DIAMOND_TAB); }

private:
    struct Tab {
        Button* button = nullptr;
        ScrollView* view = nullptr;
        std::vector<ShopGoods> goods;
    };

    bool initPanel();
    void initTab(int tab, const char* buttonName, const char* viewName);
    void addItem(Node& row, int tab, int index);

    void onSelectedBottom(const Button& button);
    void clickCallBack() { removeFromParent(); }
    void clickPayCallBack(int index) { placeOrder(COIN_TAB, index); }
    void clickPayDimondsCallBack(int index) { placeOrder(DIAMOND_TAB, index); }
    void placeOrder(int tab, int index);
    void addUnPayOrderCallBack(const ApiAnswer& answer, unsigned order, const ShopGoods& goods);

    std::array<Tab, 2> tabs_;
};
