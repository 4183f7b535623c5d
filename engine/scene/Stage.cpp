#include "scene/Stage.h"

#include "base/FreedMemory.h"
#include "base/MainQueue.h"
#include "base/Service.h"
#include "render/DecodeWorkers.h"
#include "render/DrawList.h"
#include "render/Texture.h"
#include "scene/FramePool.h"
#include "scene/TextBlock.h"
#include "ui/LayoutLoader.h"

#include <utility>

namespace engine {
namespace {

/// What rehearsing words may rasterise in a frame: about 2 ms, so the hall's words take a few frames.
constexpr long REHEARSED_PIXELS = 32 * 1024;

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
    nextReadiness_ = Readiness::Due;
    nextScenesBatches_.clear();
}

void Stage::clear()
{
    touches_.cancel();
    retire(outgoing_);
    retire(scene_);
    next_.reset();
    endFrame();
}

void Stage::step(float seconds)
{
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
    // The scene enters once its pictures are decoded and, where the back end uploads ahead, uploaded,
    // while the one on show goes on. With none on show, its first frame waits for them instead.
    if (!scene_)
        return true;
    if (!Texture::areAllDecoded() || !Texture::areAllUploaded())
        return false;
    // With workers to decode, the program has frames to spare: in some of them the scene's words are
    // drawn, a share in each, and in the next the renderer readies itself for what the scene draws with,
    // before it enters, so that its first frame has only its own drawing left.
    if (!rasterisesWordsAhead() || nextReadiness_ == Readiness::Ready)
        return true;
    if (nextReadiness_ == Readiness::Due) {
        if (auto batches = rehearseWords(*next_)) {
            nextScenesBatches_ = std::move(*batches);
            nextReadiness_ = Readiness::Rehearsed;
        }
    }
    return false;
}

std::vector<DrawList::Batch> Stage::takeComingBatches()
{
    return std::exchange(comingBatches_, {});
}

void Stage::readyRendererFor(std::span<const DrawList::Batch> batches)
{
    comingBatches_.insert(comingBatches_.end(), batches.begin(), batches.end());
}

bool Stage::rasterisesWordsAhead()
{
    return Texture::decodesInBackground();
}

std::optional<std::vector<DrawList::Batch>> Stage::rehearseWords(Node& node) const
{
    DrawList rehearsal;
    reset(rehearsal);
    DrawState inherited;
    if (const Node* parent = node.parent())
        inherited.toWorld = parent->toWorldTransform() * Affine::translation(parent->childShift_);
    const bool wasVisible = std::exchange(node.isVisible_, true);
    const bool isDone =
        TextBlock::rasteriseWithin(REHEARSED_PIXELS, [&] { node.visit(rehearsal, inherited); });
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
    // A step may ask twice whether the next scene is ready, so its readiness moves on here, once a frame.
    if (nextReadiness_ == Readiness::Warming) {
        nextReadiness_ = Readiness::Ready;
        readyRendererFor(std::exchange(nextScenesBatches_, {}));
    } else if (nextReadiness_ == Readiness::Rehearsed)
        nextReadiness_ = Readiness::Warming;
    FramePool::instance().drain();
    if (std::exchange(hasRetiredScene_, false)) {
        releaseUnusedLayouts();
        Texture::releaseUnused();
        // The frame on the screen holds the old scene's pictures until the next one has been drawn.
        postToMainThread(Texture::releaseUnused);
        // Once GL has let go of them in the frame after, on a worker so that no frame waits for it.
        postToMainThread([] { postToMainThread([] { runOnDecodeWorker(returnFreedMemory); }); });
    }
}

void Stage::reset(DrawList& list) const
{
    list.reset(Rect::of(visibleSize()));
    list.setPixelsPerPoint(screen().pixelsPerPoint());
}

void Stage::record(DrawList& list) const
{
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
