#include "Hall/login/LoginScene.h"

#include "Hall/lobby/HallScene.h"
#include "Hall/login/PhoneLoginPanel.h"
#include "Hall/login/PrivacyPolicyPanel.h"
#include "Hall/utils/HallConversions.h"
#include "Hall/utils/HallLoginInfo.h"
#include "Hall/utils/HallWSController.h"
#include "Hall/utils/SettlementManager.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/AppConfig.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/ParseMessage.h"
#include "core/services/LanguageInfo.h"
#include "core/services/PlatformManager.h"
#include "core/widgets/BGRander.h"

namespace {

constexpr float STORED_LOGIN_DELAY = 1;
constexpr float SPINNER_TURN_SECONDS = 1;
constexpr float HAND_OVER_SECONDS = 1;

ApiFields deviceFields()
{
    PlatformManager& platform = *PlatformManager::getInstance();
    return {{"deviceId", PlayerLoginInfo::getInstance()->getDid()},
            {"deviceType", platform.getDeviceType()},
            {"downloadChaneId", platform.getDownloadChanelId()},
            {"language", platform.getLanguage()}};
}

} // namespace

LoginScene* LoginScene::create()
{
    return build<LoginScene>(&LoginScene::init);
}

bool LoginScene::init()
{
    addChild(BGRander::createWithFilename("Hall/ui/login/bg_login.png"));
    Node* layout = addChild(loadLayout("Hall/ui/login/LoginNode.csb"));
    if (!layout)
        return false;

    layout->setPosition(visibleCentre());
    LanguageInfo::getInstance()->translateScreen(*layout);
    wireControls(*layout);
    startLogin();
    return true;
}

void LoginScene::wireControls(Node& layout)
{
    facebookButton_ = &layout.child<Button>("btn_fb_login");
    facebookButton_->withPressZoom().onClick([] { PlatformManager::getInstance()->facebookLogin(); });
    phoneButton_ = &layout.child<Button>("btn_ph_login");
    phoneButton_->withPressZoom().onClick([this] { openPhoneLogin(); });
    termsBox_ = &layout.child<CheckBox>("cb_agree");
    termsBox_->setSelected(true);
    termsBox_->child<Text>("txt").onClick([this] { openTerms(); });
}

void LoginScene::startLogin()
{
    const PlayerLoginInfo& player = *PlayerLoginInfo::getInstance();
    if (player.getIdx() == 0 || player.getToken().empty())
        return doLogin(calls::VISITOR_LOGIN);

    showSpinner();
    after(STORED_LOGIN_DELAY,
          [this, id = player.getIdx(), token = player.getToken()] { hallLogin(id, token); });
}

void LoginScene::onEnter()
{
    observe(notifications::FB_LOGIN_RESULT, [this](const Value& result) { onFacebookResult(result); });
    observe(notifications::PHONE_LOGIN_RESULT, [this](Value& result) { onPhoneResult(result); });
    HallWSController::getInstance()->setOnRecvCallback(*this, std::bind_front(&LoginScene::onRecvMsg, this));
    fetchSettlement(calls::GAME_LIST, {{"version", APP_VERSION}}, SettlementManager::ROYALTY_FILE);
}

void LoginScene::doLogin(ApiCall call, const ApiFields& credentials)
{
    showSpinner();
    ApiFields fields = deviceFields();
    fields.insert(fields.end(), credentials.begin(), credentials.end());
    callApi(call, fields, *this, [this](const ApiAnswer& answer) { onLoginAnswer(answer); });
}

void LoginScene::onLoginAnswer(const ApiAnswer& answer)
{
    const HallLoginInfo login(answer.text());
    if (login.isLogin())
        return hallLogin(login.getId(), login.getToken());

    removeSpinner();
    if (login.getStatusCode() == HallLoginInfo::CODE_CHOOSE_LOGIN)
        offerOtherLogins();
}

void LoginScene::onFacebookResult(const Value& result)
{
    doLogin(calls::FACEBOOK_LOGIN,
            {{"fbToken", result["token"].asString()}, {"fbUserId", result["userId"].asString()}});
}

void LoginScene::onPhoneResult(Value& result)
{
    hallLogin(result["userId"].asInt(), result["token"].asString());
    result.clear();
}

void LoginScene::offerOtherLogins()
{
    phoneButton_->setVisible(true);
    facebookButton_->setVisible(true);
    termsBox_->setVisible(true);
}

void LoginScene::openPhoneLogin()
{
    addChild(PhoneLoginPanel::createPanel(false), HALL_Z_ACCOUNT);
}

void LoginScene::openTerms()
{
    addChild(PrivacyPolicyPanel::createPanel(), HALL_Z_SHEETS);
}

void LoginScene::hallLogin(int id, const std::string& token)
{
    PlayerLoginInfo::getInstance()->setInfo(id, token);
    HallWSController::getInstance()->login(id, token);
    getSettlementPercentInfo();
}

void LoginScene::getSettlementPercentInfo()
{
    fetchSettlement(calls::SETTLEMENT_PERCENT, {}, SettlementManager::RANK_FILE);
}

void LoginScene::onRecvMsg(int cmd, const char* data, int len)
{
    if (cmd != LOGIN)
        return;

    removeSpinner();
    const auto response = parseMessage<LoginResponse>(data, len);
    if (!response || response->result() != SUCCESS)
        return;

    PlayerLoginInfo::getInstance()->setPlayerInfo(toPlayerInfo(*response));
    // What arrives from now on waits for the hall.
    HallWSController::getInstance()->setOnRecvCallback({});
    stage().replaceScene(HallScene::create(), Transition::fadeTilesToBottomLeft(HAND_OVER_SECONDS));
}

void LoginScene::fetchSettlement(ApiCall call, const ApiFields& fields, const char* fileName)
{
    // The answer only fills a file, so it is kept even when it comes after the hall has taken over.
    callApi(call, fields, [fileName](const ApiAnswer& answer) {
        SettlementManager::getInstance()->writeDataToFile(answer.text(), fileName);
    });
}

void LoginScene::showSpinner()
{
    if (spinner_)
        return;
    spinner_ = &add<Sprite>("Hall/connection.png");
    spinner_->setName("spinner").setPosition(safeArea().centre());
    spinner_->runAction(act::repeatForever(act::rotateBy(SPINNER_TURN_SECONDS, 360)));
}

void LoginScene::removeSpinner()
{
    if (Sprite* spinner = std::exchange(spinner_, nullptr))
        spinner->removeFromParent();
}
