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

    /// One frame: a change of scene that input asked for, the jobs from other threads, then actions and
    /// timers, then a change of scene that they asked for.
    void step(float seconds);
    /// Replaces the content of `list` by what the screen shows now.
    void record(DrawList& list) const;
    /// The batches that coming frames draw, for the renderer to ready itself for in this frame
    /// (Renderer::prepare), as Readying hands them over. Each is taken once; what no one takes in the frame
    /// after it was handed over is dropped.
    std::vector<DrawList::Batch> takeComingBatches();

    /// Whether the program has frames to spare for readying what comes next before it shows: then a
    /// scene's or a panel's words are rasterised a share a frame, and the renderer readied for what it
    /// draws, in frames before it shows, while the screen goes on. Otherwise, as in tests, Readying does
    /// all of that at once. Off at the start; the host sets it.
    static void setHasFramesToSpare(bool has);
    static bool hasFramesToSpare();

    /// The one step that a scene and a panel go through before they show ("ready before it shows").
    /// With frames to spare, its words are rehearsed, a share in each frame; in the frame after the one
    /// that rasterised the last of them (in the first, if there were none to rasterise) the renderer is
    /// handed what it then drew, to ready itself for; and it shows in the frame after that. Without
    /// frames to spare it is all done in the first call, which is then true.
    class Readying {
    public:
        /// Takes the step on for `node` as it stands now, as if it were visible, and says whether it may
        /// show now. Call it in each frame until then; each call rehearses a share of the words.
        bool advance(Node& node);

    private:
        enum class Step { Rehearsing, Rehearsed, RendererReadied, Ready };
        Step step_ = Step::Rehearsing;
        /// What the node draws, once its words are rehearsed, until the renderer is handed it.
        std::vector<DrawList::Batch> batches_;
        /// The stage's frame in which the words were done, or the renderer was readied.
        long frame_ = -1;
    };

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
    /// Whether the next scene may enter now; may first spend frames readying it.
    bool isNextReady();
    void reset(DrawList& list) const;
    void retire(Handle<Scene>& scene);
    void endFrame();
    /// Rasterises the words that `node` would show where it stands now, as if it were visible: within a
    /// frame's share where there are frames to spare, else all. Once none is left, the batches that it then
    /// draws; until then nothing. Says in `hasRasterised` whether it rasterised any.
    std::optional<std::vector<DrawList::Batch>> rehearseWords(Node& node, bool& hasRasterised) const;

    Keyboard keyboard_;
    TouchDispatcher touches_;

    Handle<Scene> scene_;
    Handle<Scene> next_;
    Transition nextTransition_;
    Readying nextReadying_;
    std::vector<DrawList::Batch> comingBatches_;
    /// How many of comingBatches_ were there when the frame began, to be dropped at the next one.
    std::size_t batchesFromLastFrame_ = 0;
    /// Counts the frames, for Readying.
    long frame_ = 0;

    Handle<Scene> outgoing_;
    Transition transition_;
    float transitionElapsed_ = 0;
    bool hasRetiredScene_ = false;
};

Stage& stage();

} // namespace engine
