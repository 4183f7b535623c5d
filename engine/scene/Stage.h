#pragma once

#include "render/DrawList.h"
#include "scene/Keyboard.h"
#include "scene/Scene.h"
#include "scene/TouchDispatcher.h"
#include "scene/Transition.h"

#include <optional>
#include <span>

namespace engine {

/// Runs one scene at a time, a frame at a time. The host, or a test, feeds it input and time.
/// It belongs to the main thread, as the node tree does; step() and record() check so in builds with
/// assertions.
class Stage {
public:
    ~Stage();

    /// Changes to `next` between frames; of several requests in one frame the last counts, and null
    /// is passed over. Without a transition the old scene exits, then the new one enters. With one,
    /// the new scene enters at its start, the old one exits at its end, and touches wait.
    void replaceScene(Scene* next, Transition transition = {});
    /// The running scene (during a transition, the incoming one), or null before the first.
    Scene* scene() const { return scene_.get(); }
    bool isChangingScene() const { return next_ || outgoing_; }
    /// Takes every scene off the stage.
    void clear();

    /// One frame: the jobs from other threads, then actions and timers, then a change of scene.
    void step(float seconds);
    /// Replaces the content of `list` by what the screen shows now.
    void record(DrawList& list) const;
    /// The batches that coming frames draw, for the renderer to ready itself for in this frame
    /// (Renderer::prepare): a readied scene's first frame, in the frame before it enters, and whatever
    /// else was handed over in this frame. Each is taken once.
    std::vector<DrawList::Batch> takeComingBatches();
    /// Hands over what a later frame draws, for takeComingBatches().
    void readyRendererFor(std::span<const DrawList::Batch> batches);

    /// Whether words are rasterised ahead, a share in each frame, before what shows them comes on: so it
    /// is when pictures decode in the background, for then the program has frames to spare.
    static bool rasterisesWordsAhead();
    /// Rasterises, within one frame's share, the words that `node` would show where it stands now, as if
    /// it were visible. Once none is left, the batches that it then draws, for readyRendererFor(); until
    /// then nothing. What is readied so is best shown in a later frame.
    std::optional<std::vector<DrawList::Batch>> rehearseWords(Node& node) const;

    /// The finger and the wheel, in world points.
    void touchBegan(Vec2 world);
    void touchMoved(Vec2 world) { touches_.move(world); }
    void touchEnded(Vec2 world) { touches_.end(world); }
    void turnWheel(Vec2 world, float notches);

    TouchDispatcher& touches() { return touches_; }
    Keyboard& keyboard() { return keyboard_; }

private:
    bool takesInput() const { return scene_ && !isChangingScene(); }
    void changeScene();
    /// Whether the next scene may enter now; may first spend a frame readying it.
    bool isNextReady();
    void reset(DrawList& list) const;
    void retire(Handle<Scene>& scene);
    void endFrame();

    Keyboard keyboard_;
    TouchDispatcher touches_;

    Handle<Scene> scene_;
    Handle<Scene> next_;
    Transition nextTransition_;
    /// How far the next scene is readied: its words are drawn, a share a frame; in the next frame the
    /// renderer readies itself for its batches; it enters in the one after.
    enum class Readiness { Due, Rehearsed, Warming, Ready };
    Readiness nextReadiness_ = Readiness::Due;
    std::vector<DrawList::Batch> nextScenesBatches_;
    std::vector<DrawList::Batch> comingBatches_;

    Handle<Scene> outgoing_;
    Transition transition_;
    float transitionElapsed_ = 0;
    bool hasRetiredScene_ = false;
};

Stage& stage();

} // namespace engine
