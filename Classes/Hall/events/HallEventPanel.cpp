/*
 * Runs the event centre, whose chest is either waiting or ready. The chest takes no taps until
 * setEventMessage has worked out the rest of the wait. After that isReady_, secondsLeft_ and tick_
 * hold its state: startWaiting begins a countdown, updateCustom moves it on each second, and
 * becomeReady ends it. Notifications report an opened chest, which starts the next wait, and
 * sheets that come and go.
 */
#include "Hall/events/HallEventPanel.h"

#include "Hall/events/Countdown.h"
#include "Hall/events/HallSignPanel.h"
#include "Hall/events/OnLineOpenPanel.h"
#include "Hall/events/OnLineRewardPanel.h"
#include "Hall/utils/HallApi.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"
#include "core/panels/ModalTouch.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TimeUtils.h"

namespace {

constexpr int CHEST_SECONDS = 480;
constexpr int DAY_SECONDS = 24 * 60 * 60;

} // namespace

HallEventPanel* HallEventPanel::createPanel()
{
    return build<HallEventPanel>(&HallEventPanel::initPanel);
}

bool HallEventPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/event/HallEvent.csb"))
        return false;

    setLanguage();
    closeButton_ = &sheet().child<Button>("closeBtn").withPressZoom();
    closeButton_->onClick([this] { onClickClose(); });
    auto& signEntry = sheet().child<Button>("signBtn");
    // The entry and the button inside it do the same.
    for (Button* button : {&signEntry, &signEntry.child<Button>("receiveBtn")})
        button->withPressZoom().onClick([this] { onClickSign(); });

    chestEntry_ = &sheet().child<Button>("onLineBtn").withPressZoom();
    chestEntry_->onClick([this] { onClickOnLine(); });
    // Until the time of the last opening is known, a tap could not be answered rightly, so both
    // chest buttons start disabled.
    chestEntry_->setTouchEnabled(false);
    claimButton_ = &chestEntry_->child<Button>("rewardBtn").withPressZoom();
    claimButton_->onClick([this] { onClickReward(); });
    claimButton_->setTouchEnabled(false);
    countdown_ = &claimButton_->child<Text>("downTime");
    countdown_->setVisible(false);
    return true;
}

void HallEventPanel::setLanguage()
{
    mirrorSheet({});
    LanguageInfo::getInstance()->setTitleString(sheet().descendant("receiveBtn").child<Text>("title"));
}

void HallEventPanel::onEnter()
{
    takeEveryTouch(*this);
    observe(notifications::EVENT_OPEN_SUCCESS, [this](Value& result) { openSuccess(result); });
    observe(notifications::CREATE_PANEL, [this](Value&) { closeButton_->setVisible(false); });
    // A sheet that closes is still on the stage while it says so.
    observe(notifications::CLOSE_PANEL,
            [this](Value&) { after(0, [this] { showCloseButtonUnlessASheetIsOpen(); }); });
}

void HallEventPanel::setEventMessage(int lastOpening)
{
    chestEntry_->setTouchEnabled(true);
    countdown_->setVisible(true);
    // If the chest was opened 100 seconds ago, 380 are left; after 480 or more it is ready at
    // once. A last opening far ahead of this device's clock gives a larger rest, which the
    // remainder keeps below a day: 90000 becomes 3600.
    const std::int64_t rest = CHEST_SECONDS - (getTenTimeSecond() - lastOpening);
    if (rest > 0)
        startWaiting(static_cast<int>(rest % DAY_SECONDS));
    else
        becomeReady();
}

void HallEventPanel::onClickSign()
{
    callApi(calls::IS_SIGN_IN_SHOWN, {}, *this, std::bind_front(&HallEventPanel::signButtonCallBack, this));
}

void HallEventPanel::signButtonCallBack(const ApiAnswer& answer)
{
    // The answer's value tells whether today can still be signed. If the call failed, no sheet
    // opens.
    if (answer.isSuccess())
        addChild(HallSignPanel::createWithCsb(answer.data().asBool()), SHEET_Z_INNER);
}

void HallEventPanel::onClickOnLine()
{
    // A ready chest opens its reward from the entry as well. A waiting one shows a sheet that is
    // given the seconds left at the moment of the tap.
    if (isReady_)
        onClickReward();
    else if (auto* waiting = addChild(OnLineRewardPanel::createWithCsb(), SHEET_Z_INNER))
        waiting->setMaxTime(secondsLeft_);
}

void HallEventPanel::onClickReward()
{
    addChild(OnLineOpenPanel::createWithCsb(), SHEET_Z_INNER);
}

void HallEventPanel::openSuccess(Value& result)
{
    // Any other result leaves the chest's state as it was.
    if (result["success"].asInt() == 1)
        startWaiting(CHEST_SECONDS);
    result.clear();
}

void HallEventPanel::showCloseButtonUnlessASheetIsOpen()
{
    // The sheets are direct children of this panel and derive from PanelView, which tells them
    // from its own layout.
    const bool hasSheet = std::ranges::any_of(
        children(), [](const Handle<>& child) { return dynamic_cast<PanelView*>(child.get()) != nullptr; });
    closeButton_->setVisible(!hasSheet);
}

void HallEventPanel::startWaiting(int seconds)
{
    isReady_ = false;
    secondsLeft_ = seconds;
    claimButton_->setTouchEnabled(false);
    setDownTimeText();
    // The tick from an earlier wait may still be running. A second one would count two seconds
    // down in each.
    if (!tick_.isRunning())
        tick_ = every(1, [this] { updateCustom(); });
}

void HallEventPanel::becomeReady()
{
    isReady_ = true;
    countdown_->setText("Receive");
    claimButton_->setTouchEnabled(true);
}

void HallEventPanel::updateCustom()
{
    // The tick runs on once the chest is ready. secondsLeft_ then stays at -1, and each tick
    // merely sets the ready state again until startWaiting brings a new number.
    if (secondsLeft_ < 0)
        return becomeReady();
    setDownTimeText();
    --secondsLeft_;
}

void HallEventPanel::setDownTimeText()
{
    countdown_->setText(countdownText(secondsLeft_));
}
