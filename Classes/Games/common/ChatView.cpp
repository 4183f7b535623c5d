#include "Games/common/ChatView.h"

#include "Games/common/ChatMessage.h"
#include "core/account/BuiltInAvatars.h"
#include "core/services/AgoraVoiceController.h"
#include "core/widgets/NetSprite.h"

namespace {

constexpr int PHRASE_COUNT = 18;
constexpr int EMOJI_COUNT = 10;
constexpr Size LINE_SIZE{660, 100};
constexpr float EMOJI_WIDTH = 54;

void replaceByEmoji(Text& message, const std::string& picture)
{
    message.setVisible(false);
    if (Sprite* emoji = message.parent()->addChild(Sprite::create(picture)))
        emoji->setScale(EMOJI_WIDTH / emoji->size().width).setAnchor({0, 1}).setPosition(message.position());
}

} // namespace

void ChatView::Drawer::setOpen(bool open) const
{
    view->setVisible(open);
    closer->setVisible(open);
    opener->setVisible(!open);
}

bool ChatView::initWithLayouts(const std::string& layout, std::string lineLayout, Vec2 pos)
{
    Node* root = addChild(loadLayout(layout));
    if (!root)
        return false;

    root->setPosition(pos);
    lineLayout_ = std::move(lineLayout);
    initMicrophone(*root);
    initDrawer(express_, root->child("express_view"), root->child<Button>("btn_express"),
               root->child<Button>("btn_express_close"));
    initDrawer(history_, root->child("chat_view"), root->child<Button>("btn_chat"),
               root->child<Button>("btn_chat_close"));
    chatList_ = &history_.view->child<ListView>("chat_list");
    initExpressions();
    return true;
}

void ChatView::initMicrophone(Node& root)
{
    speakButton_ = &root.child<Button>("btn_speak");
    speakButton_->onClick([this] { setMicrophone(false); });
    muteButton_ = &root.child<Button>("btn_no_speak");
    muteButton_->onClick([this] { setMicrophone(true); });
}

void ChatView::initDrawer(Drawer& drawer, Node& view, Button& opener, Button& closer)
{
    drawer = {&view, &opener, &closer};
    opener.onClick([this, &drawer] { open(drawer); });
    closer.onClick([this] { closeDrawers(); });
}

void ChatView::initExpressions()
{
    for (int i = 0; i < PHRASE_COUNT; ++i) {
        Button& phrase = express_.view->child<Button>("btn_express_" + std::to_string(i));
        phrase.onClick([this, &phrase] { onClickExpressText(phrase); });
    }
    for (int i = 0; i < EMOJI_COUNT; ++i) {
        Button& emoji = express_.view->child<Button>("btn_emojy_" + std::to_string(i));
        emoji.onClick([this, &emoji] { onClickExpressEmojy(emoji); });
    }
}

void ChatView::onEnter()
{
    setTouchListener({.began = [this](const Touch&) { return onTouchOutside(); }});
}

void ChatView::setMicrophone(bool on)
{
    speakButton_->setVisible(on);
    muteButton_->setVisible(!on);
    AgoraVoiceController::getInstance()->setLocalVoiceStatus(on);
}

void ChatView::open(const Drawer& drawer)
{
    closeDrawers();
    drawer.setOpen(true);
    catchesTouch_ = true;
}

void ChatView::closeDrawers()
{
    express_.setOpen(false);
    history_.setOpen(false);
    catchesTouch_ = false;
}

bool ChatView::onTouchOutside()
{
    if (!catchesTouch_)
        return false;
    closeDrawers();
    return true;
}

void ChatView::onClickExpressText(const Button& button)
{
    sendChatMsg(button.title());
    express_.setOpen(false);
}

void ChatView::onClickExpressEmojy(const Button& button)
{
    if (const std::string message = emojiMessage(button.tag()); !message.empty())
        sendChatMsg(message);
    express_.setOpen(false);
}

void ChatView::addChatToList(const std::string& faceUrl, const std::string& nickname, bool isEmoji,
                             const std::string& text)
{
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
}
