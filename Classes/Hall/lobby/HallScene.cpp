/*
 * Runs the lobby: it lays out the bars and the game chooser, opens panels over them and handles
 * the hall server's messages. Taps reach it through the handlers given to the two bars. Some open
 * a panel at once, while others first ask the API or the hall server and open it when the answer
 * comes. Server messages arrive in onRecvMsg, which parses them and passes them to a handler that
 * updates the login record, the top bar or the shop, or posts a notification for other panels.
 */
#include "Hall/lobby/HallScene.h"

#include "Hall/events/HallEventPanel.h"
#include "Hall/events/HallSignPanel.h"
#include "Hall/lobby/BattleView.h"
#include "Hall/lobby/SignInDay.h"
#include "Hall/profile/HallBasicInfoPanel.h"
#include "Hall/settings/HallSettingPanel.h"
#include "Hall/shop/ShopView.h"
#include "Hall/social/HallSocialPanel.h"
#include "Hall/utils/HallApi.h"
#include "Hall/utils/HallConversions.h"
#include "Hall/utils/HallWSController.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/ParseMessage.h"
#include "core/services/LanguageInfo.h"
#include "core/services/SoundManager.h"
#include "core/widgets/BGRander.h"
#include "core/widgets/PromptBoxShow.h"

namespace {

/// The game chooser begins this far above the tab bar's foot, and ends this far behind the top bar.
constexpr float CHOOSER_RISE = 160;
constexpr float CHOOSER_OVERLAP = 10;

constexpr int NO_PLACE = -1;

// The message type follows from the handler's parameter, so a handler and its parser cannot
// differ. Data that does not parse is dropped without a call.
template <class Message>
void dispatch(HallScene& scene, void (HallScene::*handler)(const Message&), const char* data, int len)
{
    if (const auto message = parseMessage<Message>(data, len))
        (scene.*handler)(*message);
}

} // namespace

HallScene* HallScene::create()
{
    return build<HallScene>(&HallScene::init);
}

bool HallScene::init()
{
    Node* layout = addChild(loadLayout("Hall/ui/main/HallMain.csb"));
    if (!layout)
        return false;

    layout->setPosition(visibleCentre());
    Node& content = layout->child("content").setPosition({}).setSize(visibleSize());
    BGRander::coverScreen(content.child("bg"));
    // The bars come before the chooser, because their constructors move "top" and "bottom" to the
    // positions from which addGameChooser takes its height.
    addBars(content);
    addGameChooser(content);
    LanguageInfo::getInstance()->translateScreen(content);
    return true;
}

void HallScene::addBars(Node& content)
{
    const HallTopBar::Handlers handlers{.profile = [this] { openProfile(); },
                                        .coinShop = [this] { onClickShop(ShopTab::Coins); },
                                        .diamondShop = [this] { onClickShop(ShopTab::Diamonds); },
                                        .settings = [this] { openSettings(); }};
    // Both bars are built in place inside their optionals. The tab bar's button handlers hold its
    // address, so it must not move afterwards.
    topBar_.emplace(content.descendant("top"), handlers);
    tabBar_.emplace(content.descendant("bottom"), [this](HallTabBar::Tab tab) { onSelectedTab(tab); });
}

// With the bottom bar at y 0 and the top bar at y 1214, the chooser starts at 160, ends at 1224
// and is 1064 high.
void HallScene::addGameChooser(Node& content)
{
    const float foot = content.descendant("bottom").position().y + CHOOSER_RISE;
    const float head = content.descendant("top").position().y + CHOOSER_OVERLAP;
    Node& centre = content.child("center").setPosition({visibleCentre().x, foot});
    centre.addChild(BattleView::createWithHeight(head - foot));
}

void HallScene::onEnter()
{
    observe(notifications::SETTING_LOGIN, [this](const Value& account) { logInAgain(account); });
    observe(notifications::CLOSE_PANEL, [this](Value&) { onSheetClosed(); });
    SoundManager::getInstance()->playMusic(SoundManager::MusicName::HALL, true);

    HallWSController& hall = *HallWSController::getInstance();
    // The receiver is set before the friend list is requested, so that the answer has somewhere to
    // go.
    hall.setOnRecvCallback(*this, std::bind_front(&HallScene::onRecvMsg, this));
    hall.getFriendList();
    // The check also uses up the day, so coming back from a game later that day sends no second
    // request.
    if (claimTodaysSignInCheck())
        sendIsShowRequest();
}

void HallScene::onExit()
{
    SoundManager::getInstance()->stopMusic();
}

// The games lie on the hall itself, so their tab has nothing to open. For events the sheet must
// wait for the last reward time.
void HallScene::onSelectedTab(HallTabBar::Tab tab)
{
    if (tab == HallTabBar::Tab::Events)
        askLastRewardTime();
    else if (tab == HallTabBar::Tab::Friends)
        openFriends();
}

// A stored catalogue opens the shop at once. Otherwise the tab is remembered until onGoodsList
// runs; if coins and then diamonds are tapped while waiting, the shop opens at diamonds.
void HallScene::onClickShop(ShopTab tab)
{
    if (const auto goods = ShopInfo::getInstance()->getShopListVec(); !goods.empty())
        return openShop(goods, tab);

    awaitedShopTab_ = tab;
    HallWSController::getInstance()->requestGoodsList();
}

void HallScene::askLastRewardTime()
{
    callApi(calls::LAST_REWARD_TIME, {}, *this, [this](const ApiAnswer& answer) {
        if (answer.isSuccess() && answer.data().isDictionary())
            openEvents(answer.data()["lastReceivedTimeSpan"].asInt());
    });
}

void HallScene::sendIsShowRequest()
{
    callApi(calls::IS_SIGN_IN_SHOWN, {}, *this, [this](const ApiAnswer& answer) {
        if (answer.isSuccess() && answer.data().asBool())
            openSignIn();
    });
}

// The old connection is closed before the new account logs in. The outcome comes back as a LOGIN
// message and is handled in onLoggedIn.
void HallScene::logInAgain(const Value& account)
{
    HallWSController& hall = *HallWSController::getInstance();
    hall.closeConnect();
    hall.login(account["userId"].asInt(), account["token"].asString());
}

// Commands without a case here are ignored. A new message needs both a case and a handler that
// takes its type.
void HallScene::onRecvMsg(int cmd, const char* data, int len)
{
    switch (cmd) {
    case PLAYER_SET:
        return dispatch(*this, &HallScene::onProfileChanged, data, len);
    case LOGIN:
        return dispatch(*this, &HallScene::onLoggedIn, data, len);
    case FRIEND_LIST:
        return dispatch(*this, &HallScene::onFriendList, data, len);
    case GOODS_LIST:
        return dispatch(*this, &HallScene::onGoodsList, data, len);
    default:
        return;
    }
}

void HallScene::onProfileChanged(const PlayerInfoSetResponse& response)
{
    if (response.result() != SUCCESS) {
        addChild(PromptBoxShow::createWithText("修改个人信息失败"), TOAST_Z);
        return;
    }

    const PlayerShowInfo& changed = response.player().playershowinfo();
    // Starting from the stored record keeps the fields that this answer does not set; only name,
    // picture and country are replaced.
    HallPlayerInfo profile = PlayerLoginInfo::getInstance()->getPlayerInfo();
    profile.nikeName = changed.nikename();
    profile.faceUrl = changed.faceurl();
    profile.country = changed.country();
    PlayerLoginInfo::getInstance()->setPlayerInfo(std::move(profile));
    topBar_->showPicture();
}

// A refused login leaves the record and the top bar as they were. The record is stored first,
// since both show calls read from it.
void HallScene::onLoggedIn(const LoginResponse& response)
{
    if (response.result() != SUCCESS)
        return;
    PlayerLoginInfo::getInstance()->setPlayerInfo(toPlayerInfo(response));
    topBar_->showAmounts();
    topBar_->showPicture();
}

// Hands the list on in a form that needs no protobuf types. Under "placeId" goes a bool, not the
// number: a placeid of -1 gives false and any other gives true.
void HallScene::onFriendList(const FriendListResponse& response)
{
    Value::Array friends;
    for (const PlayerShowInfo& player : response.playerlist()) {
        friends.push_back(Value::dictionary({{"idx", player.idx()},
                                             {"nickname", player.nikename()},
                                             {"faceUrl", player.faceurl()},
                                             {"placeId", player.placeid() != NO_PLACE}}));
    }
    postNotification(notifications::FRIEND_LIST, std::move(friends));
}

void HallScene::onGoodsList(const GoodsListResponse& response)
{
    // The shop looks its badges up while it is being filled.
    ShopInfo::getInstance()->setShopGoodsTypeVec(toShopGoodsTags(response));
    const std::vector<ShopGoods> goods = toShopGoods(response);
    openShop(goods, awaitedShopTab_);
    // Storing the list lets the next tap skip the request. This happens even when openShop did
    // nothing because a shop was already open.
    ShopInfo::getInstance()->setShopListVec(goods);
}

void HallScene::openProfile()
{
    addChild(HallBasicInfoPanel::createPanel(), HALL_Z_ACCOUNT);
}

void HallScene::openSettings()
{
    addChild(HallSettingPanel::createPanel(), HALL_Z_ACCOUNT);
}

void HallScene::openShop(const std::vector<ShopGoods>& goods, ShopTab tab)
{
    // Taps made while the catalogue was on its way each bring an answer, yet one shop is enough.
    if (hasChildOfKind<ShopView>())
        return;

    if (ShopView* shop = addChild(ShopView::createWithCsb(), HALL_Z_SHEETS)) {
        shop->setShopListData(goods);
        shop->setSelectBottom(static_cast<int>(tab));
    }
}

void HallScene::openEvents(int lastRewardTime)
{
    if (HallEventPanel* events = addChild(HallEventPanel::createPanel(), HALL_Z_SHEETS)) {
        events->setEventMessage(lastRewardTime);
        holdTabWhileOpen(events);
    }
}

void HallScene::openSignIn()
{
    // A panel that the player has opened meanwhile is hidden by this one, yet would take its touches.
    int zOrder = HALL_Z_SIGN_IN;
    // Only PanelView children count. If HALL_Z_SIGN_IN were 5 and an open panel stood at 8, the
    // sign-in would go to 8; with no panel above 5 it stays at 5.
    for (const auto& child : children()) {
        if (dynamic_cast<PanelView*>(child.get()))
            zOrder = std::max(zOrder, child->zOrder());
    }
    addChild(HallSignPanel::createWithCsb(true), zOrder);
}

void HallScene::openFriends()
{
    holdTabWhileOpen(addChild(HallSocialPanel::createPanel(), HALL_Z_SHEETS));
}

// Keeps only a weak handle, so watching the sheet does not keep it alive. If no sheet could be
// made, the games tab is marked straight away.
void HallScene::holdTabWhileOpen(Node* sheet)
{
    if (sheet)
        tabSheet_ = sheet->lifetime();
    else
        tabBar_->show(HallTabBar::Tab::Games);
}

void HallScene::onSheetClosed()
{
    // A sheet that closes is still on the stage while it says so.
    after(0, [this] {
        // CLOSE_PANEL does not say which panel closed. While the tab's own sheet lives, closing
        // another panel changes nothing; once it is gone, the handle is cleared so that later
        // closings do not mark the tab again.
        if (tabSheet_ && tabSheet_->expired()) {
            tabSheet_.reset();
            tabBar_->show(HallTabBar::Tab::Games);
        }
    });
}
