/*
 * Supplies the shared chat view with the Ludo layouts and sends the player's messages through the
 * Ludo server connection.
 */
#include "Games/Ludo/online/LDChatView.h"

#include "Games/Ludo/utils/LDWSController.h"

LDChatView* LDChatView::createViewWithPos(Vec2 pos)
{
    return build<LDChatView>(&LDChatView::initWithPos, pos);
}

bool LDChatView::initWithPos(Vec2 pos)
{
    return initWithLayouts("Games/Ludo/ui/ChatView.csb", "Games/Ludo/ui/ChatListCell.csb", pos);
}

void LDChatView::sendChatMsg(const std::string& text)
{
    LDWSController::getInstance()->sendChatMsg(text);
}
