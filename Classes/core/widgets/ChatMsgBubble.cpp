/*
 * Builds a bubble from a tail, a body and a text or picture in the body's centre. The content is
 * made first, because it decides the body's size, and that decides where the body sits over the
 * tail. `place` then turns the bubble to its side of the seat. What depends on the parents waits
 * for `onEnter`, which corrects mirroring and screen edges before the pop-up starts.
 */
#include "core/widgets/ChatMsgBubble.h"

#include "text/Utf8.h"

namespace {

constexpr Vec2 BOTTOM_MIDDLE{0.5F, 0};
constexpr Rect STRETCHED_AREA{24, 24, 10, 10};
constexpr Size PICTURE_BODY{140, 140};
constexpr float FONT_SIZE = 24;
constexpr float MAX_LINE_WIDTH = 480;
/// More could not be read in three seconds, and would cover the table.
constexpr std::size_t MAX_CHARACTERS = 200;
constexpr float TEXT_PADDING = 40;

constexpr float WIDE_BODY = 200;
constexpr Vec2 NARROW_BODY_PLACE{10, 15};
constexpr Vec2 WIDE_BODY_PLACE{60, 15};
constexpr Vec2 GAP_TO_SEAT{0, 20};
constexpr float SCREEN_MARGIN = 6;

constexpr float POP_SECONDS = 0.1F;
constexpr float STAY_SECONDS = 3;

enum Direction { ABOVE, BELOW, BELOW_MIRRORED, ABOVE_TOO };

} // namespace

ChatMsgBubble* ChatMsgBubble::createWithMsg(bool isPicture, const std::string& message, int direction,
                                            Vec2 position)
{
    return build<ChatMsgBubble>(&ChatMsgBubble::initWithMsg, isPicture, message, direction, position);
}

bool ChatMsgBubble::initWithMsg(bool isPicture, const std::string& message, int direction, Vec2 position)
{
    if (!setFile("Common/chat_bubble_arrow.png"))
        return false;
    setAnchor(BOTTOM_MIDDLE);
    body_ = addChild(make<NineSlice>("Common/chat_bubble.png", STRETCHED_AREA), -1);

    if (isPicture)
        addPicture(message);
    else
        addText(message);
    content_->setPosition(body_->size().centre());
    // A text 170 wide makes a body of 210 and gets the wide place; a picture's body of 140 gets
    // the narrow one.
    body_->setAnchor(BOTTOM_MIDDLE)
        .setPosition(body_->size().width > WIDE_BODY ? WIDE_BODY_PLACE : NARROW_BODY_PLACE);
    place(direction, position);
    return true;
}

void ChatMsgBubble::addPicture(const std::string& path)
{
    content_ = &body_->add<Sprite>(path);
    body_->setSize(PICTURE_BODY);
}

void ChatMsgBubble::addText(const std::string& text)
{
    // The limit counts characters, not bytes, so no character is cut in two. The sizes in bytes
    // then tell whether anything was dropped and an ellipsis is due.
    const std::string_view shown = utf8::firstCharacters(text, MAX_CHARACTERS);
    auto& label = body_->add<Label>(std::string(shown) + (shown.size() < text.size() ? "…" : ""), FONT_SIZE,
                                    colors::black);
    // Only a text too wide for one line gets a wrap width, so short ones keep a body that fits
    // them. Breaking anywhere also wraps a long word without spaces. The body is measured
    // afterwards, from the wrapped label.
    if (label.size().width > MAX_LINE_WIDTH) {
        TextStyle wrapping = label.style();
        wrapping.wrapWidth = MAX_LINE_WIDTH;
        wrapping.breakAnywhere = true;
        label.setStyle(wrapping);
    }
    content_ = &label;
    body_->setSize({label.size().width + TEXT_PADDING, label.size().height + TEXT_PADDING});
}

void ChatMsgBubble::place(int direction, Vec2 position)
{
    if (direction == BELOW || direction == BELOW_MIRRORED) {
        // The whole bubble is flipped to point upwards, so the content is flipped again to stay
        // upright: -1 * -1 = 1. For a mirrored parent its x is negated as well.
        setPosition(position - GAP_TO_SEAT).setScaleY(-1);
        content_->setScale({direction == BELOW ? 1.0F : -1.0F, -1});
    } else {
        setPosition(direction == ABOVE || direction == ABOVE_TOO ? position + GAP_TO_SEAT : position);
    }
}

void ChatMsgBubble::onEnter()
{
    fitToScreen();
    // Keeps the sign that `place` set: a bubble below grows from 0 to a y scale of -1, not 1. It
    // is read, and the bubble fitted, before the scale becomes 0, since a bubble without extent
    // has no bounds to fit.
    const Vec2 fullScale = scale();
    setScale(0);
    runAction(act::sequence(act::scaleTo(POP_SECONDS, fullScale), act::delay(STAY_SECONDS),
                            act::scaleTo(POP_SECONDS, 0)));
}

/// Seats are mirrored and lie at the screen's edge, which only the finished tree can tell.
void ChatMsgBubble::fitToScreen()
{
    if (content_->toWorldTransform().isMirrored())
        content_->setScaleX(-content_->scale().x);

    const Rect box = body_->worldBounds();
    const float pastLeft = std::max(0.0F, SCREEN_MARGIN - box.x);
    const float pastRight = std::max(0.0F, box.right() - (visibleSize().width - SCREEN_MARGIN));
    // Moves the body alone, with its content, so the tail keeps pointing at the seat. The shift is
    // made in world coordinates, because a mirrored parent turns left and right round. A body
    // whose left edge is at -10 is 16 past the margin and moves 16 to the right.
    if (pastLeft != pastRight)
        body_->setPosition(toLocal(toWorld(body_->position()) + Vec2{pastLeft - pastRight, 0}));
}
