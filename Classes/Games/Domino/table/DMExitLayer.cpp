/*
 * Asks whether to stay or leave, with one handler for both buttons. Staying removes the panel;
 * leaving sends the request and keeps the panel up.
 */
#include "Games/Domino/table/DMExitLayer.h"

#include "Games/Domino/utils/DMWSController.h"
#include "core/services/LanguageInfo.h"

namespace {

constexpr const char* STAY_BUTTON = "Button_1";
constexpr const char* LEAVE_BUTTON = "Button_2";

} // namespace

DMExitLayer* DMExitLayer::createWithCsb()
{
    return build<DMExitLayer>(&DMExitLayer::initWithCsb);
}

bool DMExitLayer::initWithCsb()
{
    if (!initWithCsbPath("Games/Domino/dominocsb/DMExitNode.csb"))
        return false;

    LanguageInfo::getInstance()->translateScreen(*this);
    for (const char* name : {STAY_BUTTON, LEAVE_BUTTON}) {
        auto& button = panelChild<Button>(name);
        button.withPressZoom().onClick([this, &button] { clickCallBack(button); });
    }
    return true;
}

void DMExitLayer::clickCallBack(const Button& button)
{
    // The name decides, so it must match the layout's. A button with another name would count as
    // leaving.
    if (button.name() == STAY_BUTTON)
        removeFromParent();
    else
        DMWSController::getInstance()->quitRoom();
}
