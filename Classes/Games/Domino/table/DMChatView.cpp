/*
 * Gives the shared chat view its Domino layouts, one for the view and one for a list cell, and
 * sends typed messages through the Domino connection.
 */
#include "Games/Domino/table/DMChatView.h"

#include "Games/Domino/utils/DMWSController.h"

DMChatView* DMChatView::createViewWithPos(Vec2 pos)
{
    return build<DMChatView>(&DMChatView::initWithPos, pos);
}

bool DMChatView::initWithPos(Vec2 pos)
{
    return initWithLayouts("Games/Domino/dominocsb/DMChatView.csb",
                           "Games/Domino/dominocsb/DMChatListCell.csb", pos);
}

void DMChatView::sendChatMsg(const std::string& text)
{
    DMWSController::getInstance()->sendChatMsg(text);
}
