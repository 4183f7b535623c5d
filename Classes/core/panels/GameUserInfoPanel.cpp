/*
 * Builds a player's card from one of two layouts, chosen by whether the record's idx is the own
 * player's. The profile and the record are filled in alike for both; then the own card gets its
 * purse and the other its two buttons. Captions are translated before the player's data goes in,
 * so that a nickname is never looked up as a caption. Once the card is built, the button handlers
 * work from the stored player id and mute flag.
 */
#include "core/panels/GameUserInfoPanel.h"

#include "Games/Ludo/LDGameTypes.h"
#include "Hall/utils/HallWSController.h"
#include "core/account/BuiltInAvatars.h"
#include "core/account/CountryTable.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TextUtils.h"
#include "core/widgets/NetSprite.h"

namespace {

constexpr Size FLAG_SIZE{40, 20};

// The English words go in first because setTitleString takes the text's current content as its
// key; in English they simply stay.
void setCaption(Text& text, const char* english)
{
    LanguageInfo::getInstance()->setTitleString(text.setText(english));
}

} // namespace

GameUserInfoPanel* GameUserInfoPanel::createPanel(int gameId, const LD_PLAYER_INFO& player)
{
    return build<GameUserInfoPanel>(&GameUserInfoPanel::initPanel, gameId, player);
}

bool GameUserInfoPanel::initPanel(int gameId, const LD_PLAYER_INFO& player)
{
    const bool isOwnCard = player.idx == PlayerLoginInfo::getInstance()->getIdx();
    if (!initWithCsbPath(isOwnCard ? "Games/panel/MyInforPanel.csb" : "Games/panel/InformationPanel.csb"))
        return false;

    // Must be set before the helpers below, which all reach their nodes through it.
    sheet_ = &panelChild("panel");
    playerId_ = player.idx;
    setLanguage(isOwnCard);
    sheet_->child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    showProfile(player);
    showRecord(gameId, player);
    if (isOwnCard)
        showPurse(player);
    else
        initButtons();
    return true;
}

void GameUserInfoPanel::setLanguage(bool isOwnCard)
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    language.setTitleString(sheet_->child<Text>("title"));
    // Several captions may share the name "txt", so the loop visits the children one by one. The
    // values beside them have names of their own and are passed over.
    for (const auto& child : sheet_->child("info").children()) {
        if (auto* caption = dynamic_cast<Text*>(child.get()); caption && caption->name() == "txt")
            language.setTitleString(*caption);
    }
    for (const char* caption : {"txt_wins", "txt_rate"})
        language.setTitleString(sheet_->child("record").child<Text>(caption));
    // The buttons are looked up only for another player's card; the own card has a different
    // layout and gets no buttons.
    if (isOwnCard)
        return;
    for (const char* button : {"btn_add", "btn_mute"})
        language.setTitleString(sheet_->child(button).child<Text>("title"));
}

void GameUserInfoPanel::showProfile(const LD_PLAYER_INFO& player)
{
    NetSprite::addClipped(sheet_->child("head_node"), "Games/panel/head_mask.png", avatars::DEFAULT_PICTURE,
                          player.faceUrl);
    sheet_->child<Text>("txt_nick").setText(player.nikeName);

    const Value country = CountryTable::find(player.country);
    CountryTable::showFlag(sheet_->child("flag_node"), country, FLAG_SIZE);
    sheet_->child<Text>("txt_country").setText(country["name"].asString());

    Node& info = sheet_->child("info");
    info.child<Text>("txt_level").setText(std::to_string(player.level));
    info.child<Text>("txt_id").setText(std::to_string(player.idx));
}

void GameUserInfoPanel::showRecord(int gameId, const LD_PLAYER_INFO& player)
{
    Node& record = sheet_->child("record");
    // The layout's own captions serve for Ludo. For another game setCaption overwrites what
    // setLanguage has already translated, starting again from English words so that the lookup has
    // a valid key.
    if (gameId != LUDO_GAME_ID) {
        setCaption(record.child<Text>("txt_rate"), "Domino Win Rate");
        setCaption(record.child<Text>("txt_wins"), "Domino Wins");
    }
    record.child<Text>("txt_wins_num").setText(winsText(player.winCount, player.totalCount));
    record.child<Text>("txt_rate_num").setText(winRateText(player.winCount, player.totalCount));
}

void GameUserInfoPanel::showPurse(const LD_PLAYER_INFO& player)
{
    Node& info = sheet_->child("info");
    // The record's field names differ from the card's: `money` is shown as the gold, and `gold` as
    // the diamonds.
    info.child<Text>("txt_gold").setText(std::to_string(player.money));
    info.child<Text>("txt_diamond").setText(std::to_string(player.gold));
}

void GameUserInfoPanel::initButtons()
{
    Button& add = sheet_->child<Button>("btn_add").setDisabledPicture("");
    add.onClick([this, &add] { onClickAdd(add); });
    Button& mute = sheet_->child<Button>("btn_mute").setDisabledPicture("");
    mute.onClick([this, &mute] { onClickMute(mute); });
}

void GameUserInfoPanel::onClickAdd(Button& button)
{
    // Disabled before the request goes out, so that a second click cannot send another. Nothing
    // here enables it again while the card is open.
    button.setEnabled(false);
    HallWSController::getInstance()->addFriend(playerId_);
}

void GameUserInfoPanel::onClickMute(Button& button)
{
    // The caption names what the next click does: the first click turns the flag from false to
    // true and shows "Unmute", the second shows "Mute" again.
    isMuted_ = !isMuted_;
    setCaption(button.child<Text>("title"), isMuted_ ? "Unmute" : "Mute");
}
