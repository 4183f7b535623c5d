/*
 * Loads the bar's layout, fits it to the screen and answers the taps on its buttons. One handler
 * serves both bar buttons and another both rows of the settings, and each tells its buttons apart
 * by name. `popUp_` holds the open pop-up, and its parent shows which button it belongs to. A tap
 * therefore closes whatever is open, and opens a new pop-up unless it hit the button of the old
 * one.
 */
#include "Games/Domino/table/DMTopView.h"

#include "Games/Domino/table/DMExitLayer.h"
#include "Games/Domino/utils/DMModelName.h"
#include "Games/common/TopBar.h"
#include "core/NotificationNames.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"

#include <utility>

namespace {

constexpr const char* SETTINGS_BUTTON = "btnSetting";
constexpr const char* ROOM_INFO_BUTTON = "btnReward";
constexpr const char* RULES_BUTTON = "ruleBtn";
constexpr const char* EXIT_BUTTON = "exitBtn";

constexpr Vec2 SETTINGS_OFFSET{160, -130};
constexpr Vec2 ROOM_INFO_OFFSET{70, -130};
constexpr float OPEN_SECONDS = 3;

} // namespace

DMTopView* DMTopView::createWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num)
{
    return build<DMTopView>(&DMTopView::initWithModelAndNum, model, num);
}

bool DMTopView::initWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num)
{
    model_ = model;
    num_ = num;
    Node* layout = addChild(loadLayout("Games/Domino/dominocsb/DMTopNode.csb"));
    if (!layout)
        return false;

    Node& bar = layout->child("top_bg");
    fitTopBar(bar);
    // The layout's names give way to the constants that the loop below and `onClickTopCallBack`
    // look for, so the renaming has to come first.
    spreadOverWidth(bar.child("btn_setting")).setName(SETTINGS_BUTTON);
    bar.child("btn_reward").setName(ROOM_INFO_BUTTON);
    for (const char* name : {SETTINGS_BUTTON, ROOM_INFO_BUTTON}) {
        auto& button = bar.child<Button>(name);
        button.onClick([this, &button] { onClickTopCallBack(button); });
    }

    showTitle(spreadOverWidth(bar.child("titleImage")));
    // The count is only hidden at a table of four, not left out, so `setStockNum` has a label to
    // write to at either size.
    Node& stock = spreadOverWidth(bar.child("stockImage")).setVisible(num == DMGAME_NUM::TWO);
    stockText_ = &stock.child<Label>("titleNumTxt_0");
    return true;
}

void DMTopView::showTitle(Node& plate) const
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    // The text is put together before the label goes to `setTitleString`, so the language service
    // gets the whole title.
    language.setTitleString(plate.child<Label>("titleTxt").setText(modelName(model_) + " To"));
    if (language.isArabic())
        language.setNodeChangeDirection(plate);
}

void DMTopView::setStockNum(int count)
{
    stockText_->setText(std::to_string(count));
}

void DMTopView::onClickTopCallBack(Button& button)
{
    // Worked out before `closePopUp`, which clears `popUp_`. If the settings are open, a tap on
    // their button only closes them, while a tap on the other button swaps the pop-ups.
    const bool wasOpen = popUp_ && popUp_->parent() == &button;
    closePopUp();
    if (wasOpen)
        return;
    if (button.name() == SETTINGS_BUTTON)
        openSettings(button);
    else
        openRoomInfo(button);
}

void DMTopView::onClickTopSetCallBack(const Button& button)
{
    closePopUp();
    if (button.name() == RULES_BUTTON)
        postNotification(notifications::GAME_RULE);
    else
        addChild(DMExitLayer::createWithCsb());
}

void DMTopView::openSettings(Button& button)
{
    Node* settings = openPopUp(button, "Games/Domino/dominocsb/DMSettingNode.csb", SETTINGS_OFFSET);
    if (!settings)
        return;
    // The switch takes care of itself; only the two rows below lead to `onClickTopSetCallBack`.
    wireEffectSwitch(settings->child<Button>("soundBtn"), "ON", "OFF");
    for (const char* name : {RULES_BUTTON, EXIT_BUTTON}) {
        auto& row = settings->child<Button>(name);
        row.onClick([this, &row] { onClickTopSetCallBack(row); });
    }
}

void DMTopView::openRoomInfo(Button& button)
{
    Node* info = openPopUp(button, "Games/Domino/dominocsb/DMRankNode.csb", ROOM_INFO_OFFSET);
    if (!info)
        return;
    const std::int64_t roomId = PlayerLoginInfo::getInstance()->getRoomId();
    info->child("roomImage").child<Label>("roomText").setText(std::to_string(roomId));
    LanguageInfo::getInstance()->setTitleString(
        info->child("typeImage").child<Label>("typeTxt").setText(modelName(model_)));
    // At a table of two the label keeps the layout's own text.
    if (num_ == DMGAME_NUM::FOUR)
        info->child("rankImage").child<Label>("rank_1").setText("1900");
}

Node* DMTopView::openPopUp(Button& button, const std::string& path, Vec2 offset)
{
    // Overwrites the pointer, so an earlier pop-up must be closed before this is called. A layout
    // that fails to load leaves null, which counts as none open.
    popUp_ = button.addChild(loadLayout(path));
    if (popUp_) {
        LanguageInfo::getInstance()->translateScreen(*popUp_);
        // The delay is set on the pop-up and not on the bar, so each opening starts its own three
        // seconds.
        popUp_->setPosition(button.position() + offset).after(OPEN_SECONDS, [this] { closePopUp(); });
    }
    return popUp_;
}

void DMTopView::closePopUp()
{
    // May be called with nothing open, as the tap handlers do. The pointer is cleared before the
    // node goes, so it does not refer to a removed pop-up.
    if (popUp_)
        std::exchange(popUp_, nullptr)->removeFromParent();
}
