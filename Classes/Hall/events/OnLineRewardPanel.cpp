/*
 * Shows a countdown on a sheet, driven by a routine that runs once a second and rewrites the text
 * from secondsLeft_.
 */
#include "Hall/events/OnLineRewardPanel.h"

#include "Hall/events/Countdown.h"

OnLineRewardPanel* OnLineRewardPanel::createWithCsb()
{
    return build<OnLineRewardPanel>(&OnLineRewardPanel::initWithCsbPath,
                                    "Hall/ui/event/OnLineRewardNode.csb");
}

bool OnLineRewardPanel::initWithCsbPath(const std::string& path)
{
    if (!PanelView::initWithCsbPath(path))
        return false;

    mirrorSheet({"bg_downtime", "openBtn"});
    sheet().child<Button>("closeBtn").onClick([this] { clickCallBack(); });
    return true;
}

// Shows the new time at once. A later call replaces the number but keeps the running routine, so
// two never count together.
void OnLineRewardPanel::setMaxTime(int seconds)
{
    secondsLeft_ = seconds;
    setDownTimeText();
    if (!tick_.isRunning())
        tick_ = every(1, [this] { updateCustom(); });
}

void OnLineRewardPanel::updateCustom()
{
    // Zero still gets drawn; the count then drops to -1 and later ticks do nothing.
    if (secondsLeft_ < 0)
        return;
    setDownTimeText();
    --secondsLeft_;
}

void OnLineRewardPanel::setDownTimeText()
{
    sheet().child<Text>("downTxt").setText(countdownText(secondsLeft_));
}
