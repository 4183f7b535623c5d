#include "Hall/shop/ShopView.h"

#include "Hall/shop/PendingPurchase.h"
#include "Hall/utils/HallApi.h"
#include "core/account/PlayerLoginInfo.h"

#include <iomanip>
#include <sstream>

namespace {

constexpr int FIRST_TAB_TAG = 100;
constexpr int COIN_GOODS = 1;
constexpr int DIAMOND_GOODS = 2;
constexpr int PAY_BY_GOOGLE_PLAY = 2;

constexpr int COLUMNS = 3;
constexpr float COLUMN_PITCH = 226;
constexpr float ROW_HEIGHT = 293;
constexpr float ROW_GAP = 30;

/// Each tab has this many pictures, from the smallest pack to the largest.
constexpr int PICTURES_PER_TAB = 6;
constexpr std::array PICTURE_STEMS{"Hall/ui/shopItem/shop_item_jb_", "Hall/ui/shopItem/shop_item_zs_"};
/// By badge type, from 1.
constexpr std::array BADGE_TEXTS{"Hot", "New", "Limit", "Best", "Popular"};

std::string quotientText(int dividend, float divisor, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << static_cast<float>(dividend) / divisor;
    return text.str();
}

void showBadge(Node& badge, int type)
{
    badge.setVisible(type != 0);
    if (type >= 1 && type <= std::ssize(BADGE_TEXTS))
        badge.child<Text>("title").setText(BADGE_TEXTS[type - 1]);
}

void showGoods(Node& card, const ShopGoods& goods)
{
    card.child("buybtn").child<Text>("title").setText(quotientText(goods.price, 100, 2) + "USD");
    card.child<Text>("coinnum").setText(quotientText(goods.num, 1000, 1) + "K");
    showBadge(card.child("bg_zk"), ShopInfo::getInstance()->getShopTypeMes(goods.id));
}

} // namespace

ShopView* ShopView::createWithCsb()
{
    return build<ShopView>(&ShopView::initPanel);
}

bool ShopView::initPanel()
{
    const bool isRecharged = PlayerLoginInfo::getInstance()->getPlayerInfo().isRecharged;
    if (!initWithCsbPath(isRecharged ? "Hall/ui/shop/HallScShop.csb" : "Hall/ui/shop/HallShop.csb"))
        return false;

    initTab(COIN_TAB, "coinBtn", "ScrollView_0");
    initTab(DIAMOND_TAB, "diamondsBtn", "ScrollView_1");
    panelChild<Button>("closeBtn").onClick([this] { clickCallBack(); });
    return true;
}

void ShopView::initTab(int tab, const char* buttonName, const char* viewName)
{
    auto& button = panelChild<Button>(buttonName);
    button.setTag(FIRST_TAB_TAG + tab);
    button.onClick([this, &button] { onSelectedBottom(button); });
    auto& view = panelChild<ScrollView>(viewName);
    view.setScrollBarEnabled(false);
    tabs_[tab] = {&button, &view, {}};
}

void ShopView::setShopListData(const std::vector<ShopGoods>& goods)
{
    for (Tab& tab : tabs_)
        tab.goods.clear();
    for (const ShopGoods& pack : goods) {
        if (pack.type == COIN_GOODS)
            tabs_[COIN_TAB].goods.push_back(pack);
        else if (pack.type == DIAMOND_GOODS)
            tabs_[DIAMOND_TAB].goods.push_back(pack);
    }
    setShopItemMessage(COIN_TAB);
    setShopItemMessage(DIAMOND_TAB);
}

void ShopView::setSelectBottom(int tab)
{
    for (const Tab& each : tabs_) {
        const bool isChosen = each.button->tag() - FIRST_TAB_TAG == tab;
        each.button->setEnabled(!isChosen);
        each.view->setVisible(isChosen);
    }
}

void ShopView::onSelectedBottom(const Button& button)
{
    setSelectBottom(button.tag() - FIRST_TAB_TAG);
}

void ShopView::setShopItemMessage(int tab)
{
    ScrollView& view = *tabs_.at(tab).view;
    const int count = static_cast<int>(tabs_[tab].goods.size());
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    view.removeAllChildren();
    view.setInnerSize({view.size().width, static_cast<float>(rows) * (ROW_HEIGHT + ROW_GAP) - ROW_GAP});

    float top = view.innerSize().height;
    for (int first = 0; first < count; first += COLUMNS, top -= ROW_HEIGHT + ROW_GAP) {
        Node& row = view.add<Layout>(Size{view.size().width, ROW_HEIGHT}).setY(top - ROW_HEIGHT);
        for (int index = first; index < std::min(first + COLUMNS, count); ++index)
            addItem(row, tab, index);
    }
}

void ShopView::addItem(Node& row, int tab, int index)
{
    Node* item = row.addChild(loadLayout("Hall/ui/shop/ShopItem.csb"));
    if (!item)
        return;

    item->setAnchor({}).setPosition({COLUMN_PITCH * static_cast<float>(index % COLUMNS), 0});
    Node& card = item->child("panel").setAnchor({}).setPosition({});
    showGoods(card, tabs_[tab].goods[index]);
    if (index < PICTURES_PER_TAB)
        card.child<ImageView>("shoptype").setFile(PICTURE_STEMS[tab] + std::to_string(index + 1) + ".png");

    auto& buy = card.child<Button>("buybtn");
    buy.setTag(index);
    const auto handler = tab == COIN_TAB ? &ShopView::clickPayCallBack : &ShopView::clickPayDimondsCallBack;
    buy.onClick(std::bind_front(handler, this, index));
}

void ShopView::placeOrder(int tab, int index)
{
    const ShopGoods& goods = tabs_[tab].goods[index];
    const ApiFields order{{"productId", goods.id},         {"productName", goods.name},
                          {"productType", goods.type},     {"count", goods.num},
                          {"amount", goods.price},         {"spentType", goods.SpentType},
                          {"payType", PAY_BY_GOOGLE_PLAY}, {"thirdPartyId", goods.androidId}};
    const unsigned asked = PendingPurchase::getInstance()->askOrder();
    callApi(calls::ADD_ORDER, order, *this,
            [this, asked, goods](const ApiAnswer& answer) { addUnPayOrderCallBack(answer, asked, goods); });
}

void ShopView::addUnPayOrderCallBack(const ApiAnswer& answer, unsigned order, const ShopGoods& goods)
{
    const std::string& orderNumber = answer.data().asString();
    if (answer.isSuccess() && !orderNumber.empty())
        PendingPurchase::getInstance()->start(order, orderNumber, goods.androidId);
}
