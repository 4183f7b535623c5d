/*
 * Shows a sheet whose open button sends calls::OPEN_REWARD. Only a successful answer swaps the
 * sheet for an OnLineRaisePanel on the same parent and tells the rest of the hall.
 */
#include "Hall/events/OnLineOpenPanel.h"

#include "Hall/events/OnLineRaisePanel.h"
#include "Hall/utils/HallApi.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"

OnLineOpenPanel* OnLineOpenPanel::createWithCsb()
{
    return build<OnLineOpenPanel>(&OnLineOpenPanel::initWithCsbPath, "Hall/ui/event/OnLineOpenNode.csb");
}

bool OnLineOpenPanel::initWithCsbPath(const std::string& path)
{
    if (!PanelView::initWithCsbPath(path))
        return false;

    mirrorSheet({"openBtn"});
    sheet().child<Button>("closeBtn").onClick([this] { closeCallBack(); });
    sheet().child<Button>("openBtn").withPressZoom().onClick([this] { openCallBack(); });
    return true;
}

void OnLineOpenPanel::openCallBack()
{
    callApi(calls::OPEN_REWARD, {}, *this, std::bind_front(&OnLineOpenPanel::dayRewardAdd, this));
}

// An unsuccessful answer changes nothing: the sheet stays and no notification goes out.
void OnLineOpenPanel::dayRewardAdd(const ApiAnswer& answer)
{
    if (!answer.isSuccess())
        return;
    // The parent must be used before removeFromParent, which cuts the link to it.
    parent()->addChild(OnLineRaisePanel::createWithCsb(), SHEET_Z_INNER);
    removeFromParent();
    postNotification(notifications::EVENT_OPEN_SUCCESS, Value::dictionary({{"success", 1}}));
}
