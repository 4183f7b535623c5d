#include "core/panels/PanelView.h"

#include "core/NotificationNames.h"
#include "ui/LayoutLoader.h"

namespace {

constexpr int DIM_OPACITY = 120;
constexpr float SLIDE_DISTANCE = 100;
constexpr float SLIDE_SECONDS = 0.1F;

} // namespace

PanelView* PanelView::createWithCsbPath(const std::string& path)
{
    return build<PanelView>(&PanelView::initWithCsbPath, path);
}

PanelView::PanelView() : ColorLayer(colors::black.withAlpha(DIM_OPACITY)) {}

bool PanelView::initWithCsbPath(const std::string& path)
{
    postNotification(notifications::CREATE_PANEL);
    root_ = addChild(loadLayout(path));
    if (!root_) {
        postNotification(notifications::CLOSE_PANEL);
        return false;
    }
    if (Stage::rasterisesWordsAhead())
        holdUntilWordsAreReady();
    else
        slideIn();
    return true;
}

void PanelView::slideIn()
{
    root_->setPosition(visibleCentre() - Vec2{0, SLIDE_DISTANCE});
    root_->runAction(act::moveTo(SLIDE_SECONDS, visibleCentre()));
}

void PanelView::holdUntilWordsAreReady()
{
    isHeld_ = true;
    showRootIfDue();
    root_->setPosition(visibleCentre()); // where the slide ends, as most of its frames show it
    // The frame that opens the panel has its own work and a new dim to draw, so the words begin in the next.
    enum class Words { Due, Rehearsing, Ready };
    holding_ = everyFrame([this, words = Words::Due](float) mutable {
        switch (words) {
        case Words::Due:
            words = Words::Rehearsing;
            break;
        case Words::Rehearsing:
            if (stage().rehearseWords(*root_))
                words = Words::Ready;
            break;
        case Words::Ready:
            holding_.stop();
            isHeld_ = false;
            showRootIfDue();
            slideIn();
            break;
        }
    });
}

void PanelView::onEnter()
{
    setTouchListener({.swallows = true});
    observe(notifications::CREATE_PANEL, [this](Value&) { onRecvNewPanel(); });
    observe(notifications::CLOSE_PANEL, [this](Value&) { onRecvClosePanel(); });
}

void PanelView::onExit()
{
    removeTouchListener();
    stopObserving(notifications::CREATE_PANEL);
    stopObserving(notifications::CLOSE_PANEL);
    postNotification(notifications::CLOSE_PANEL);
}

void PanelView::setCovered(bool covered)
{
    isCovered_ = covered;
    showRootIfDue();
    setOpacity(covered ? 0 : DIM_OPACITY);
}

void PanelView::showRootIfDue()
{
    root_->setVisible(!isCovered_ && !isHeld_);
}
