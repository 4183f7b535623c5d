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
    void initButtons(Node& root);
    void initExpressions();

    void onClickSpeak() { setMicrophone(false); }
    void onClickSpeakClose() { setMicrophone(true); }
    void onClickExpress();
    void onClickExpressClose();
    void onClickChat();
    void onClickChatClose();
    void onClickExpressText(const std::string& phrase);
    void onClickExpressEmojy(const Button& button);
    bool onTouchOutside();

    void setMicrophone(bool on);
    // Each also swaps the two buttons, in one place, that open and close its view.
    void showExpressView(bool shown);
    void showHistoryView(bool shown);

    Node* expressView_ = nullptr;
    Node* historyView_ = nullptr;
    ListView* chatList_ = nullptr;
    /// Shown only while nothing has been said.
    Node* emptyMark_ = nullptr;
    Button* speakButton_ = nullptr;
    Button* muteButton_ = nullptr;
    Button* expressButton_ = nullptr;
    Button* expressCloseButton_ = nullptr;
    Button* chatButton_ = nullptr;
    Button* chatCloseButton_ = nullptr;
    std::string lineLayout_;
    /// Whether the next touch that no control takes ends here. Sending a message leaves it set.
    bool catchesTouch_ = false;
};
