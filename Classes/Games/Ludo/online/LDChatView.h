#pragma once

#include "Games/common/ChatView.h"

/// The chat and voice controls of the Ludo table.
class LDChatView : public ChatView {
public:
    /// Null if the layout is faulty.
    static LDChatView* createViewWithPos(Vec2 pos);

    /// The history does not show the colour of the sender.
    void addChatToList(int /*color*/, const std::string& faceUrl, const std::string& nickname, bool isEmoji,
                       const std::string& text)
    {
        ChatView::addChatToList(faceUrl, nickname, isEmoji, text);
    }

private:
    bool initWithPos(Vec2 pos);
    void sendChatMsg(const std::string& text) override;
};
