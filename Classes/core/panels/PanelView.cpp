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
    root_->setPosition(visibleCentre() - Vec2{0, SLIDE_DISTANCE});
    root_->runAction(act::moveTo(SLIDE_SECONDS, visibleCentre()));
    return true;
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
    root_->setVisible(!covered);
    setOpacity(covered ? 0 : DIM_OPACITY);
}
