#pragma once

#include "Games/common/ChatView.h"

/// The chat and voice controls of the Domino table.
class DMChatView : public ChatView {
public:
    /// Null if the layout is faulty.
    static DMChatView* createViewWithPos(Vec2 pos);

private:
    bool initWithPos(Vec2 pos);
    void sendChatMsg(const std::string& text) override;
};
