/*
 * Measures its text, sizes the box to it and starts its whole life as one action, which ends by
 * removing the node. That is 0.4 + 1 + 0.4 = 1.8 seconds, so a caller should not keep the pointer.
 */
#include "core/widgets/PromptBoxShow.h"

namespace {

constexpr Rect STRETCHED_AREA{6, 6, 14, 14};
constexpr float FONT_SIZE = 30;
constexpr float PADDING = 80;
constexpr float HEIGHT = 80;
constexpr Vec2 HALF_THE_RISE{0, 100};
constexpr float FADE_SECONDS = 0.4F;
constexpr float STAY_SECONDS = 1;

} // namespace

PromptBoxShow* PromptBoxShow::createWithText(const std::string& text)
{
    return build<PromptBoxShow>(&PromptBoxShow::initWithText, text);
}

bool PromptBoxShow::initWithText(const std::string& text)
{
    if (!setSlicedFile("Common/prompt_bg.png", STRETCHED_AREA))
        return false;

    auto& label = add<Label>(text, FONT_SIZE);
    // Set before the box is measured: on a screen 1000 wide the text gets 920, and the padding
    // brings the box to 1000 at most.
    label.setFitWidth(visibleSize().width - PADDING);
    setSize({label.size().width + PADDING, HEIGHT});
    label.setPosition(size().centre());

    // Starts 100 below the centre and invisible; the rise ends 100 above it.
    setPosition(visibleCentre() - HALF_THE_RISE).setOpacity(0);
    runAction(act::sequence(act::parallel(act::moveTo(FADE_SECONDS, visibleCentre() + HALF_THE_RISE),
                                          act::fadeTo(FADE_SECONDS, 255)),
                            act::delay(STAY_SECONDS), act::fadeTo(FADE_SECONDS, 0), act::removeSelf()));
    return true;
}
