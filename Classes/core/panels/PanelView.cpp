#include "core/panels/PanelView.h"

#include "core/NotificationNames.h"
#include "core/panels/ModalTouch.h"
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
    root_->setPosition(visibleCentre()); // where the slide ends, as most of its frames show it
    showIfDue();
    // With frames to spare, from the frame that opens it, after the subclass has built it.
    if (Stage::hasFramesToSpare())
        holding_ = everyFrame([this](float) { getReady(); });
    else
        getReady();
    return true;
}

void PanelView::slideIn()
{
    root_->setPosition(visibleCentre() - Vec2{0, SLIDE_DISTANCE});
    root_->runAction(act::moveTo(SLIDE_SECONDS, visibleCentre()));
}

void PanelView::getReady()
{
    // The frame that opens the panel has its own work: in it the renderer only readies itself for the dim,
    // which shows in the next, and the layout's words begin there too.
    if (isDimHeld_) {
        setOpacity(DIM_OPACITY); // as the dim will show, for the rehearsal alone
        isDimHeld_ = !dimReadying_.advance(*this);
        showIfDue();
        if (isDimHeld_)
            return;
    }
    if (!layoutReadying_.advance(*root_))
        return;
    holding_.stop();
    isHeld_ = false;
    showIfDue();
    slideIn();
}

void PanelView::onEnter()
{
    takeEveryTouch(*this);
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
    showIfDue();
}

void PanelView::showIfDue()
{
    root_->setVisible(!isCovered_ && !isHeld_);
    setOpacity(isCovered_ || isDimHeld_ ? 0 : DIM_OPACITY);
}
