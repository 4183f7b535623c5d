/*
 * Wires a loaded layout into a chat panel: taps go out through sendChatMsg, and lines come in
 * through addChatToList. initWithLayouts must succeed first, since the other methods use the child
 * pointers it stores without checking them. The phrase view and the history view share
 * catchesTouch_: opening one closes the other and sets the flag, and a touch outside closes both
 * and uses the flag up.
 */
#include "Games/common/ChatView.h"

#include "Games/common/ChatMessage.h"
#include "core/account/BuiltInAvatars.h"
#include "core/services/AgoraVoiceController.h"
#include "core/widgets/NetSprite.h"

#include <functional>
#include <utility>

namespace {

// The layout numbers its phrase buttons from 0, so it must hold "btn_express_0" to
// "btn_express_17".
constexpr int PHRASE_COUNT = 18;
constexpr int EMOJI_COUNT = 10;
constexpr Size LINE_SIZE{660, 100};
constexpr float EMOJI_WIDTH = 54;

// The text stays in the tree, hidden, and its position becomes that of the picture's upper left
// corner. A picture 108 wide gets the scale 54 / 108 = 0.5. If no sprite comes back, the line
// shows neither text nor picture.
void replaceByEmoji(Text& message, const std::string& picture)
{
    message.setVisible(false);
    if (Sprite* emoji = message.parent()->addChild(Sprite::create(picture)))
        emoji->setScale(EMOJI_WIDTH / emoji->size().width).setAnchor({0, 1}).setPosition(message.position());
}

} // namespace

// On a faulty layout it returns before any pointer is set, so the view can't be used after false.
bool ChatView::initWithLayouts(const std::string& layout, std::string lineLayout, Vec2 pos)
{
    Node* root = addChild(loadLayout(layout));
    if (!root)
        return false;

    root->setPosition(pos);
    lineLayout_ = std::move(lineLayout);
    expressView_ = &root->child("express_view");
    historyView_ = &root->child("chat_view");
    chatList_ = &historyView_->child<ListView>("chat_list");
    emptyMark_ = &historyView_->child("empty_mark");
    initButtons(*root);
    initExpressions();
    return true;
}

void ChatView::initButtons(Node& root)
{
    const auto wire = [&](const char* name, void (ChatView::*handler)()) {
        auto& button = root.child<Button>(name);
        button.onClick(std::bind_front(handler, this));
        return &button;
    };
    speakButton_ = wire("btn_speak", &ChatView::onClickSpeak);
    muteButton_ = wire("btn_no_speak", &ChatView::onClickSpeakClose);
    expressButton_ = wire("btn_express", &ChatView::onClickExpress);
    expressCloseButton_ = wire("btn_express_close", &ChatView::onClickExpressClose);
    chatButton_ = wire("btn_chat", &ChatView::onClickChat);
    chatCloseButton_ = wire("btn_chat_close", &ChatView::onClickChatClose);
}

void ChatView::initExpressions()
{
    for (int i = 0; i < PHRASE_COUNT; ++i) {
        auto& button = expressView_->child<Button>("btn_express_" + std::to_string(i));
        // The phrase is copied before the next line translates the title, so the English text is
        // what gets sent. In the other order the translation would travel.
        button.onClick([this, phrase = button.title()] { onClickExpressText(phrase); });
        button.setTitle(translatedPhrase(button.title()));
    }
    for (int i = 0; i < EMOJI_COUNT; ++i) {
        auto& emoji = expressView_->child<Button>("btn_emojy_" + std::to_string(i));
        emoji.onClick([this, &emoji] { onClickExpressEmojy(emoji); });
    }
}

void ChatView::onEnter()
{
    setTouchListener({.began = [this](const Touch&) { return onTouchOutside(); }});
}

void ChatView::setMicrophone(bool on)
{
    // The visible button tells the present state: "btn_speak" shows while the microphone is on,
    // and a tap on it turns the microphone off.
    speakButton_->setVisible(on);
    muteButton_->setVisible(!on);
    AgoraVoiceController::getInstance()->setLocalVoiceStatus(on);
}

void ChatView::showExpressView(bool shown)
{
    expressView_->setVisible(shown);
    expressCloseButton_->setVisible(shown);
    expressButton_->setVisible(!shown);
}

void ChatView::showHistoryView(bool shown)
{
    historyView_->setVisible(shown);
    chatCloseButton_->setVisible(shown);
    chatButton_->setVisible(!shown);
}

void ChatView::onClickExpress()
{
    showHistoryView(false);
    showExpressView(true);
    catchesTouch_ = true;
}

void ChatView::onClickExpressClose()
{
    showExpressView(false);
    catchesTouch_ = false;
}

void ChatView::onClickChat()
{
    showExpressView(false);
    showHistoryView(true);
    catchesTouch_ = true;
}

void ChatView::onClickChatClose()
{
    showHistoryView(false);
    catchesTouch_ = false;
}

bool ChatView::onTouchOutside()
{
    showExpressView(false);
    showHistoryView(false);
    // Reads and clears the flag in one step. The first touch after a view was opened returns true;
    // further ones return false until a view is opened again.
    return std::exchange(catchesTouch_, false);
}

void ChatView::onClickExpressText(const std::string& phrase)
{
    sendChatMsg(phrase);
    showExpressView(false);
}

void ChatView::onClickExpressEmojy(const Button& button)
{
    // A tag without an emoji gives an empty message. Nothing is sent then, but the view still
    // closes.
    if (const std::string message = emojiMessage(button.tag()); !message.empty())
        sendChatMsg(message);
    showExpressView(false);
}

void ChatView::addChatToList(const std::string& faceUrl, const std::string& nickname, bool isEmoji,
                             const std::string& text)
{
    // The line joins the list only once it is filled. If its layout is faulty, the history and the
    // empty mark stay as they were.
    Node& line = make<Node>()->setSize(LINE_SIZE).setClipsChildren(true);
    Node* root = line.addChild(loadLayout(lineLayout_));
    if (!root)
        return;

    root->setPosition({0, LINE_SIZE.height / 2});
    NetSprite::addClipped(root->child("head_node"), "Games/common/chat/head_mask.png",
                          avatars::DEFAULT_PICTURE, faceUrl);
    root->child<Text>("txt_nick").setText(nickname);
    Text& message = root->child<Text>("txt_msg");
    if (isEmoji)
        replaceByEmoji(message, text);
    else
        message.setText(text);
    chatList_->addItem(&line);
    emptyMark_->setVisible(false);
}
