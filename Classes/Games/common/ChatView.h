#pragma once

#include "core/Engine.h"

/// A table's microphone switch, its phrases and emoji, and the history of its chat. What the player
/// sends is shown only when the server has passed it round.
class ChatView : public Node {
public:
    /// Appends a line to the history. The `text` of an emoji is its picture's path.
    void addChatToList(const std::string& faceUrl, const std::string& nickname, bool isEmoji,
                       const std::string& text);

protected:
    /// Places the root of `layout` at `pos`. False if the layout is faulty.
    bool initWithLayouts(const std::string& layout, std::string lineLayout, Vec2 pos);
    virtual void sendChatMsg(const std::string& text) = 0;

    void onEnter() override;
    void onExit() override { removeTouchListener(); }

private:
    /// A view with the two buttons, in one place, that open and close it.
    struct Drawer {
        Node* view = nullptr;
        Button* opener = nullptr;
        Button* closer = nullptr;

        void setOpen(bool open) const;
    };

    void initMicrophone(Node& root);
    void initDrawer(Drawer& drawer, Node& view, Button& opener, Button& closer);
    void initExpressions();

    void setMicrophone(bool on);
    void open(const Drawer& drawer);
    void closeDrawers();
    bool onTouchOutside();
    void onClickExpressText(const Button& button);
    void onClickExpressEmojy(const Button& button);

    Drawer express_;
    Drawer history_;
    ListView* chatList_ = nullptr;
    Button* speakButton_ = nullptr;
    Button* muteButton_ = nullptr;
    std::string lineLayout_;
    /// Whether the next touch that no control takes ends here. Sending a message leaves it set.
    bool catchesTouch_ = false;
};
