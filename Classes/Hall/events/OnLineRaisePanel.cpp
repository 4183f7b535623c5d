/*
 * Shows a sheet with one request behind it: the raise button sends calls::RAISE_REWARD, and the
 * answer closes the sheet. The back and close buttons close it without asking the server.
 */
#include "Hall/events/OnLineRaisePanel.h"

#include "Hall/utils/HallApi.h"

OnLineRaisePanel* OnLineRaisePanel::createWithCsb()
{
    return build<OnLineRaisePanel>(&OnLineRaisePanel::initWithCsbPath, "Hall/ui/event/OnLineRaiseNode.csb");
}

bool OnLineRaisePanel::initWithCsbPath(const std::string& path)
{
    if (!PanelView::initWithCsbPath(path))
        return false;

    mirrorSheet({"raiseBtn", "backBtn"});
    sheet().child<Button>("raiseBtn").withPressZoom().onClick([this] { raiseClickCallBack(); });
    sheet().child<Button>("backBtn").withPressZoom().onClick([this] { backClickCallBack(); });
    sheet().child<Button>("closeBtn").withPressZoom().onClick([this] { closeClickCallBack(); });
    return true;
}

void OnLineRaisePanel::raiseClickCallBack()
{
    callApi(calls::RAISE_REWARD, {}, *this, std::bind_front(&OnLineRaisePanel::dayRewardRaise, this));
}

// An answer that is not an object counts as no decision, so the sheet stays open.
void OnLineRaisePanel::dayRewardRaise(const ApiAnswer& answer)
{
    // Granted or refused, the offer is over.
    if (answer.isObject())
        removeFromParent();
}
