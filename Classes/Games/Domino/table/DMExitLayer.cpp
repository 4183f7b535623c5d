#include "Games/Domino/table/DMExitLayer.h"

#include "Games/Domino/utils/DMWSController.h"
#include "core/services/LanguageInfo.h"

DMExitLayer* DMExitLayer::createWithCsb()
{
    return build<DMExitLayer>(&DMExitLayer::initWithCsb);
}

bool DMExitLayer::initWithCsb()
{
    if (!initWithCsbPath("Games/Domino/dominocsb/DMExitNode.csb"))
        return false;

    LanguageInfo::getInstance()->translateScreen(*this);
    panelChild<Button>("Button_1").withPressZoom().onClick([this] { removeFromParent(); });
    panelChild<Button>("Button_2").withPressZoom().onClick([] { DMWSController::getInstance()->quitRoom(); });
    return true;
}
