#pragma once

#include "core/Engine.h"

/// A speech bubble that pops up for three seconds. The sprite itself is its tail.
class ChatMsgBubble : public Sprite {
public:
    /// `message` is a text, or the path of a picture. With `direction` 0 or 3 the bubble stands above
    /// `position`; with 1 it hangs below; with 2 it hangs below in a parent that is mirrored.
    /// Null if the tail's picture is missing.
    static ChatMsgBubble* createWithMsg(bool isPicture, const std::string& message, int direction,
                                        Vec2 position);

protected:
    void onEnter() override;

private:
    bool initWithMsg(bool isPicture, const std::string& message, int direction, Vec2 position);
    void addPicture(const std::string& path);
    void addText(const std::string& text);
    void place(int direction, Vec2 position);
    void fitToScreen();

    NineSlice* body_ = nullptr;
    Node* content_ = nullptr;
};
