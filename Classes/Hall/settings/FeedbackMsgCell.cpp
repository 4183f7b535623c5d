#include "Hall/settings/FeedbackMsgCell.h"

#include "core/account/BuiltInAvatars.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TimeUtils.h"
#include "core/widgets/NetSprite.h"

namespace {

constexpr float WIDEST_LINE = 450;
constexpr float TEXT_RISE = 16;
constexpr Size BUBBLE_PADDING{80, 40};
constexpr float SPACE_ABOVE_BUBBLE = 80;
constexpr float SPACE_BELOW_BUBBLE = 40;

constexpr int STAND_IN_AVATAR = 1;
constexpr Vec2 AVATAR_POSITION{-34, 0};

/// Returns the size of the bubble.
Size fillBubble(Node& layout, const std::string& message)
{
    Text& text = layout.child<Text>("txt_msg");
    text.setText(message).setY(text.position().y + TEXT_RISE);
    if (text.size().width > WIDEST_LINE) {
        TextStyle wrapped = text.style();
        wrapped.wrapWidth = WIDEST_LINE;
        wrapped.align = LanguageInfo::getInstance()->isArabic() ? TextAlign::Right : TextAlign::Left;
        text.setStyle(wrapped);
    }

    const Size bubble{text.size().width + BUBBLE_PADDING.width, text.size().height + BUBBLE_PADDING.height};
    layout.child("bg").setSize(bubble);
    return bubble;
}

void showOwnPlayer(Node& layout)
{
    const HallPlayerInfo profile = PlayerLoginInfo::getInstance()->getPlayerInfo();
    layout.child<Text>("txt_name").setText(profile.nikeName);
    NetSprite& avatar =
        NetSprite::addClipped(layout.child("icon_node"), "Hall/ui/main/panel/feedback_icon.png",
                              avatars::pictureOf(STAND_IN_AVATAR), profile.faceUrl);
    avatar.parent()->setPosition(AVATAR_POSITION);
}

} // namespace

FeedbackMsgCell* FeedbackMsgCell::createCell(bool isUser, const std::string& text, std::int64_t time)
{
    return build<FeedbackMsgCell>(&FeedbackMsgCell::initCell, isUser, text, time);
}

bool FeedbackMsgCell::initCell(bool isUser, const std::string& text, std::int64_t time)
{
    Node* layout = addChild(loadLayout(isUser ? "Hall/ui/main/panel/FeedbackUserCell.csb"
                                              : "Hall/ui/main/panel/FeedbackCell.csb"));
    if (!layout)
        return false;

    setSwallowsTouches(false);
    layout->child<Text>("txt_time").setText(timeSpanToTime(time));
    if (isUser)
        showOwnPlayer(*layout);

    const float bubbleTop = SPACE_BELOW_BUBBLE + fillBubble(*layout, text).height;
    setSize({WIDTH, bubbleTop + SPACE_ABOVE_BUBBLE});
    layout->setPosition({WIDTH / 2, bubbleTop});
    return true;
}
