/*
 * Builds the top bar and opens and closes its pop-ups. Both factories go through `initBar`, which
 * loads the layout and wires the settings; the online one then fills in the room's details and the
 * diamonds, while the offline one hides those parts. A pop-up is shown and hidden by its scale and
 * visibility together, and opening one closes the other.
 */
#include "Games/Ludo/board/LDTopView.h"

#include "Games/Ludo/utils/LDModelName.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/common/TopBar.h"
#include "core/NotificationNames.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"

namespace {

constexpr float POP_SECONDS = 0.1F;
constexpr float OPEN_SECONDS = 3;

void closePopUp(Node& popUp)
{
    // A sequence still running would go on to change the scale and visibility set here. The scale
    // goes to 0 because `openPopUp` grows the pop-up from whatever scale it has.
    popUp.stopAllActions();
    popUp.setScale(0).setVisible(false);
}

void openPopUp(Node& popUp)
{
    // A second tap restarts the time: the old sequence stops, the growth changes nothing at scale
    // 1, and the 3 s begin again.
    popUp.setVisible(true).stopAllActions();
    // The pop-up runs this sequence itself, so the reference held by the last step is good for as
    // long as the sequence runs. From the tap to hiding it takes 0.1 + 3 + 0.1 = 3.2 s.
    popUp.runAction(act::sequence(act::scaleTo(POP_SECONDS, 1), act::delay(OPEN_SECONDS),
                                  act::scaleTo(POP_SECONDS, 0),
                                  act::call([&popUp] { popUp.setVisible(false); })));
}

} // namespace

LDTopView* LDTopView::create()
{
    return build<LDTopView>(&LDTopView::initOnline);
}

LDTopView* LDTopView::createLoacl()
{
    return build<LDTopView>(&LDTopView::initLocal);
}

Node* LDTopView::initBar()
{
    Node* layout = addChild(loadLayout("Games/Ludo/ui/GameTopNode.csb"));
    if (!layout)
        return nullptr;
    LanguageInfo::getInstance()->translateScreen(*layout);

    Node& bar = layout->child("top_bg");
    fitTopBar(bar);

    auto& settingButton = bar.child<Button>("btn_setting").withPressZoom();
    settingButton.onClick([this] { onClickSetting(); });
    settingView_ = &settingButton.child("setting_view");
    // Sets the starting state, whatever the layout has: hidden and at scale 0, ready to grow.
    closePopUp(*settingView_);

    wireEffectSwitch(settingView_->child<Button>("btn_voice"), "On", "Off");
    settingView_->child<Button>("btn_rules").withPressZoom().onClick([this] { onClickRules(); });
    settingView_->child<Button>("btn_exit").withPressZoom().onClick([this] { onClickExit(); });
    return &bar;
}

bool LDTopView::initOnline()
{
    Node* bar = initBar();
    if (!bar)
        return false;
    const PlayerLoginInfo& login = *PlayerLoginInfo::getInstance();

    auto& rewardButton = bar->child<Button>("btn_reward").withPressZoom();
    rewardButton.onClick([this] { onClickReward(); });
    rewardView_ = &spreadOverWidth(rewardButton).child("reward_view");
    closePopUp(*rewardView_);
    showModelName(rewardView_->child<Label>("txt_type"), static_cast<LDGAME_MODEL>(login.getRoomType()));
    rewardView_->child<Label>("txt_id").setText(std::to_string(login.getRoomId()));

    bar->child("audience").setX(visibleCentre().x).child<Label>("txt_num").setText("0");
    spreadOverWidth(bar->child("diamond"))
        .child<Label>("txt_num")
        .setText(std::to_string(login.getDiamond()));
    return true;
}

bool LDTopView::initLocal()
{
    isLocal_ = true;
    Node* bar = initBar();
    if (!bar)
        return false;
    // `rewardView_` is not looked up here and stays null, which is why `closePopUps` and
    // `onClickSetting` test it. `onClickReward` needs no test, as its button is wired online only.
    for (const char* onlineOnly : {"btn_reward", "audience", "diamond"})
        bar->child(onlineOnly).setVisible(false);
    return true;
}

void LDTopView::closePopUps()
{
    for (Node* popUp : {settingView_, rewardView_}) {
        if (popUp)
            closePopUp(*popUp);
    }
}

void LDTopView::onClickSetting()
{
    if (rewardView_)
        closePopUp(*rewardView_);
    openPopUp(*settingView_);
}

void LDTopView::onClickReward()
{
    closePopUp(*settingView_);
    openPopUp(*rewardView_);
}

void LDTopView::onClickRules()
{
    closePopUp(*settingView_); // It would lie on top of the rules.
    postNotification(notifications::GAME_RULE);
}

void LDTopView::onClickExit()
{
    closePopUp(*settingView_); // It would lie beside the leave dialog.
    // Offline the game's layer answers with the leave dialog, where the player can still stay.
    // Online the request to quit goes out at once.
    if (isLocal_)
        postNotification(notifications::LD_QUIT);
    else
        LDWSController::getInstance()->quitRoom();
}
