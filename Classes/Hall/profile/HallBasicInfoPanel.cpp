#include "Hall/profile/HallBasicInfoPanel.h"

#include "Games/Ludo/LDGameTypes.h"
#include "Hall/login/CountrySelectPanel.h"
#include "Hall/profile/HeadSelectPanel.h"
#include "Hall/utils/ExpManager.h"
#include "Hall/utils/HallWSController.h"
#include "core/NotificationNames.h"
#include "core/account/BuiltInAvatars.h"
#include "core/account/CountryTable.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TextUtils.h"
#include "core/widgets/NetSprite.h"

#include <charconv>

namespace {

constexpr Size FLAG_SIZE{40, 20};
constexpr Size NICKNAME_BOX_SIZE{314, 40};
constexpr Size NICKNAME_TOUCH_SIZE{314, 80};
/// Makes room for the pencil beside the box.
constexpr float NICKNAME_SHIFT = 40;
constexpr float NICKNAME_FONT_SIZE = 26;
constexpr std::size_t NICKNAME_MAX_LENGTH = 20;

void showExperience(Node& sheet, const HallPlayerInfo& profile)
{
    const int goal = ExpManager::getInstance()->getLevelData(profile.exp).maxExperience;
    const std::int64_t percent = goal != 0 ? std::int64_t{profile.exp} * 100 / goal : 0;
    sheet.child<Text>("txt_level").setText(std::to_string(profile.level));
    sheet.child<Text>("txt_exp").setText(std::to_string(profile.exp) + "/" + std::to_string(goal));
    sheet.child<LoadingBar>("exp_percent").setPercent(static_cast<float>(percent));
}

void showWinRate(Node& sheet, const HallGameWinRate& record)
{
    Node& block = sheet.child(record.gameId == LUDO_GAME_ID ? "ludo" : "domino");
    if (record.winNum != 0 && record.totalNum != 0)
        block.child<Text>("txt_rate").setText(winRateText(record.winNum, record.totalNum));
    block.child<Text>("txt_wins").setText(winsText(record.winNum, record.totalNum));
}

void showFigures(Node& sheet, const HallPlayerInfo& profile)
{
    sheet.child<Text>("txt_id").setText("ID:" + std::to_string(profile.idx));
    sheet.child<Text>("txt_coin").setText(std::to_string(profile.money));
    sheet.child<Text>("txt_diamond").setText(std::to_string(profile.gold));
    showExperience(sheet, profile);
    for (const HallGameWinRate& record : profile.winRate)
        showWinRate(sheet, record);
}

} // namespace

HallBasicInfoPanel* HallBasicInfoPanel::createPanel()
{
    return build<HallBasicInfoPanel>(&HallBasicInfoPanel::initPanel);
}

bool HallBasicInfoPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/main/panel/BasicInfoPanel.csb"))
        return false;

    setLanguage();
    const HallPlayerInfo profile = PlayerLoginInfo::getInstance()->getPlayerInfo();
    faceUrl_ = profile.faceUrl;
    country_ = profile.country;

    Node& sheet = panelChild("panel");
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    initAvatar(sheet.child("head_node"));
    initNickname(sheet, profile.nikeName);
    countryButton_ = &sheet.child<Button>("btn_country");
    countryButton_->onClick([this] { onClickCountry(); });
    showCountry(CountryTable::find(country_));
    showFigures(sheet, profile);

    saveButton_ = &sheet.child<Button>("btn_save").setDisabledPicture("");
    saveButton_->setEnabled(false);
    saveButton_->onClick([this] { onClickSave(); });
    return true;
}

void HallBasicInfoPanel::setLanguage()
{
    LanguageInfo::getInstance()->adaptSheet(panelChild("panel"));
}

void HallBasicInfoPanel::initAvatar(Node& holder)
{
    // The button only lends its shape: it must not show through an avatar with transparent parts.
    auto& button = holder.add<Button>(avatars::pictureOf(0), avatars::pictureOf(0));
    button.setOpacity(0);
    button.onClick([this] { onClickHead(); });
    avatar_ = &NetSprite::addAvatar(holder, faceUrl_);
}

void HallBasicInfoPanel::initNickname(Node& sheet, const std::string& nickname)
{
    Node& holder = sheet.child("nick_node");
    holder.setX(holder.position().x - NICKNAME_SHIFT);

    nicknameBox_ = &holder.add<EditBox>(NICKNAME_BOX_SIZE).setDelegate(this);
    nicknameBox_->setStyle({.fontName = "bold", .fontSize = NICKNAME_FONT_SIZE, .color = colors::white})
        .setMaxLength(NICKNAME_MAX_LENGTH)
        .setText(nickname)
        .setTouchSize(NICKNAME_TOUCH_SIZE);
    sheet.child<Button>("btn_input").onClick([this] { nicknameBox_->openKeyboard(); });
}

void HallBasicInfoPanel::showCountry(const Value& country)
{
    CountryTable::showFlag(countryButton_->child("icon_node"), country, FLAG_SIZE);
    countryButton_->child<Text>("txt_country").setText(country["name"].asString());
}

void HallBasicInfoPanel::onEnter()
{
    PanelView::onEnter();
    observe(notifications::SELECTED_COUNTRY,
            [this](const Value& country) { onRecvSelectedCountry(country); });
    observe(notifications::SELECTED_HEAD, [this](const Value& url) { onRecvSelectedFace(url.asString()); });
}

void HallBasicInfoPanel::updateSaveButton()
{
    const HallPlayerInfo saved = PlayerLoginInfo::getInstance()->getPlayerInfo();
    const std::string& nickname = nicknameBox_->text();
    const bool isChanged =
        nickname != saved.nikeName || country_ != saved.country || faceUrl_ != saved.faceUrl;
    saveButton_->setEnabled(isChanged && !nickname.empty());
}

void HallBasicInfoPanel::onClickHead()
{
    addChild(HeadSelectPanel::createPanel());
}

void HallBasicInfoPanel::onClickCountry()
{
    addChild(CountrySelectPanel::createPanel());
}

void HallBasicInfoPanel::onClickSave()
{
    HallWSController::getInstance()->updateUserInfo(nicknameBox_->text(), country_, faceUrl_);
    removeFromParent();
}

void HallBasicInfoPanel::onRecvSelectedCountry(const Value& country)
{
    const std::string& number = country["countryId"].asString();
    std::from_chars(number.data(), number.data() + number.size(), country_);
    showCountry(country);
    updateSaveButton();
}

void HallBasicInfoPanel::onRecvSelectedFace(const std::string& faceUrl)
{
    faceUrl_ = faceUrl;
    avatar_->loadNetImg(faceUrl);
    updateSaveButton();
}
