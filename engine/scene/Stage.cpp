#include "scene/Stage.h"

#include "base/FreedMemory.h"
#include "base/MainQueue.h"
#include "base/MainThread.h"
#include "base/Service.h"
#include "render/DrawList.h"
#include "render/Texture.h"
#include "scene/FramePool.h"
#include "scene/TextBlock.h"
#include "ui/LayoutLoader.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

/// What rehearsing words may rasterise in a frame: about 2 ms, so the hall's words take a few frames.
constexpr long REHEARSED_PIXELS = 32 * 1024;

bool hasSpareFrames = false;

} // namespace

Stage::~Stage()
{
    // While the keyboard is still there for the nodes to let go of.
    touches_ = {};
    next_ = outgoing_ = scene_ = nullptr;
}

void Stage::replaceScene(Scene* next, Transition transition)
{
    if (!next)
        return;
    next_ = handleOf(*next);
    nextTransition_ = transition;
    nextReadying_ = {};
}

void Stage::clear()
{
    touches_.cancel();
    retire(outgoing_);
    retire(scene_);
    next_.reset();
    comingBatches_.clear();
    endFrame();
}

void Stage::step(float seconds)
{
    expectMainThread("the stage");
    // What was handed over before the last frame and not taken then has no renderer to take it.
    comingBatches_.erase(comingBatches_.begin(),
                         comingBatches_.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                      batchesFromLastFrame_, comingBatches_.size())));
    batchesFromLastFrame_ = comingBatches_.size();

    changeScene(); // one that a touch asked for
    runMainThreadJobs();
    Routine::advanceAll(seconds);

    transitionElapsed_ += seconds;
    if (transitionElapsed_ >= transition_.seconds)
        retire(outgoing_);
    changeScene();
    endFrame();
}

void Stage::changeScene()
{
    if (!next_ || !isNextReady())
        return;
    touches_.cancel();
    keyboard_.focus(nullptr);
    retire(outgoing_);

    Handle<Scene> next = std::exchange(next_, nullptr);
    transition_ = nextTransition_;
    transitionElapsed_ = 0;
    if (transition_.seconds > 0)
        outgoing_ = scene_;
    else
        retire(scene_);
    scene_ = std::move(next);
    scene_->enter();
}

bool Stage::isNextReady()
{
    // The scene is readied while the one on show goes on. With none on show, its first frame waits for
    // its pictures instead.
    if (!scene_)
        return true;
    return nextReadying_.advance(*next_);
}

std::vector<DrawList::Batch> Stage::takeComingBatches()
{
    batchesFromLastFrame_ = 0;
    return std::exchange(comingBatches_, {});
}

void Stage::setHasFramesToSpare(bool has)
{
    hasSpareFrames = has;
}

bool Stage::hasFramesToSpare()
{
    return hasSpareFrames;
}

bool Stage::Readying::advance(Node& node)
{
    Stage& stage = engine::stage();
    const auto handOver = [&](std::vector<DrawList::Batch> batches) {
        stage.comingBatches_.insert(stage.comingBatches_.end(), std::make_move_iterator(batches.begin()),
                                    std::make_move_iterator(batches.end()));
        frame_ = stage.frame_;
        step_ = hasFramesToSpare() ? Step::RendererReadied : Step::Ready;
        return step_ == Step::Ready;
    };
    switch (step_) {
    case Step::Rehearsing:
        break;
    case Step::Rehearsed:
        return stage.frame_ != frame_ && handOver(std::exchange(batches_, {}));
    case Step::RendererReadied:
        if (stage.frame_ == frame_)
            return false;
        step_ = Step::Ready;
        return true;
    case Step::Ready:
        return true;
    }
    // Nothing shows a picture before it is in: a picture still decoding would not be drawn, and the
    // renderer could not ready itself for what it does not see.
    if (!Texture::areAllDecoded() || !Texture::areAllUploaded())
        return false;
    bool hasRasterised = false;
    std::optional<std::vector<DrawList::Batch>> batches = stage.rehearseWords(node, hasRasterised);
    if (!batches)
        return false;
    // A frame either rasterises words or readies the renderer, which costs several milliseconds for each
    // way of drawing that is new to it; never both.
    if (hasRasterised && hasFramesToSpare()) {
        batches_ = std::move(*batches);
        frame_ = stage.frame_;
        step_ = Step::Rehearsed;
        return false;
    }
    return handOver(std::move(*batches));
}

std::optional<std::vector<DrawList::Batch>> Stage::rehearseWords(Node& node, bool& hasRasterised) const
{
    DrawList rehearsal;
    reset(rehearsal);
    DrawState inherited;
    if (const Node* parent = node.parent())
        inherited.toWorld = parent->toWorldTransform() * Affine::translation(parent->childShift_);
    const bool wasVisible = std::exchange(node.isVisible_, true);
    const long share = hasFramesToSpare() ? REHEARSED_PIXELS : std::numeric_limits<long>::max();
    const bool isDone = TextBlock::rasteriseWithin(
        share, [&] { node.visit(rehearsal, inherited); }, &hasRasterised);
    node.isVisible_ = wasVisible;
    if (!isDone)
        return std::nullopt;
    rehearsal.finish();
    return rehearsal.batches();
}

void Stage::retire(Handle<Scene>& scene)
{
    if (!scene)
        return;
    scene->exit();
    FramePool::instance().keep(std::exchange(scene, nullptr));
    hasRetiredScene_ = true;
}

void Stage::endFrame()
{
    ++frame_;
    FramePool::instance().drain();
    if (std::exchange(hasRetiredScene_, false)) {
        releaseUnusedLayouts();
        Texture::releaseUnused();
        // The frame on the screen holds the old scene's pictures until the next one has been drawn.
        postToMainThread(Texture::releaseUnused);
        // Once GL has let go of them in the frame after, on a worker so that no frame waits for it.
        postToMainThread([] { postToMainThread(returnFreedMemorySoon); });
    } else if (isChangingScene()) {
        returnFreedMemorySoon();
    }
}

void Stage::reset(DrawList& list) const
{
    list.reset(Rect::of(visibleSize()));
    list.setPixelsPerPoint(screen().pixelsPerPoint());
}

void Stage::record(DrawList& list) const
{
    expectMainThread("the stage");
    // Recording reads no pixels, so that one shed after its upload is never decoded again for a frame.
    const Texture::NoPixelReads noPixelReads;
    reset(list);
    if (outgoing_)
        transition_.record(list, *outgoing_, *scene_, transitionElapsed_ / transition_.seconds);
    else if (scene_)
        scene_->visit(list, {});
    list.finish();
}

void Stage::touchBegan(Vec2 world)
{
    if (const KeyboardClient* client = keyboard_.focused(); client && !client->keepsFocusAt(world))
        keyboard_.focus(nullptr);
    if (takesInput())
        touches_.begin(*scene_, world);
}

void Stage::turnWheel(Vec2 world, float notches)
{
    if (takesInput())
        TouchDispatcher::wheel(*scene_, world, notches);
}

Stage& stage()
{
    static Stage* instance = nullptr;
    return *lazyService(instance);
}

} // namespace engine
