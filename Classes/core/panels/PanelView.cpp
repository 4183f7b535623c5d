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
    isDimHeld_ = true;
    showIfDue();
    root_->setPosition(visibleCentre()); // where the slide ends, as most of its frames show it
    // The frame that opens the panel has its own work: in it the renderer only readies itself for the dim,
    // which shows in the next, and the words begin there too. The renderer readies itself for the layout in
    // the frame whose share finishes the words, and the layout slides in in the one after.
    enum class Words { Due, Rehearsing, Ready };
    holding_ = everyFrame([this, words = Words::Due](float) mutable {
        switch (words) {
        case Words::Due:
            setOpacity(DIM_OPACITY); // as the dim will show, for the rehearsal alone
            readyRendererFor(*this);
            words = Words::Rehearsing;
            break;
        case Words::Rehearsing:
            isDimHeld_ = false;
            showIfDue();
            if (readyRendererFor(*root_))
                words = Words::Ready;
            break;
        case Words::Ready:
            holding_.stop();
            isHeld_ = false;
            showIfDue();
            slideIn();
            break;
        }
    });
}

bool PanelView::readyRendererFor(Node& node)
{
    const auto batches = stage().rehearseWords(node);
    showIfDue();
    if (batches)
        stage().readyRendererFor(*batches);
    return batches.has_value();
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
