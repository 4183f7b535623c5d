/*
 * Exercises the stage's rules on order and lifetime: scene changes, removed nodes, notifications,
 * actions, touches and skeleton animations. Callbacks append words to one shared log while `step`
 * or `advance` moves time on, and the tests compare that log with the expected order. An
 * unexpected word is as much a failure as a missing one.
 */
#include "actions/Actions.h"
#include "scene/Skeleton.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Log = std::vector<std::string>;

// Writes "+name" on entering and "-name" on leaving. The log is held by reference, so it must
// outlive the scene.
class LoggedScene : public Scene {
public:
    LoggedScene(std::string name, Log& log) : log_(log) { setName(std::move(name)); }

private:
    void onEnter() override { log_.push_back("+" + name()); }
    void onExit() override { log_.push_back("-" + name()); }

    Log& log_;
};

class StageLifeTest : public StageTest {
protected:
    // The callable accepts and ignores whatever arguments it is given, so one helper serves
    // timers, actions, observers and touch listeners. It copies the text but writes through
    // `this`.
    auto note(std::string text)
    {
        return [this, text](auto&&...) { log.push_back(text); };
    }

    /// A 200 x 200 box about the screen's centre that notes the touches it takes.
    Node& addTarget(Node& parent, const std::string& name, bool swallows, int zOrder = 0)
    {
        Node& box = *parent.addChild(make<Node>(), zOrder);
        // Converting the centre into the parent's space keeps the box in the middle of the screen
        // even under a parent that is moved, turned or mirrored.
        box.setSize({200, 200}).setAnchor({0.5F, 0.5F}).setPosition(parent.toLocal(visibleCentre()));
        box.setTouchListener({.covers = [&box](Vec2 world) { return box.coversWorldPoint(world); },
                              .ended = note(name),
                              .swallows = swallows});
        return box;
    }

    Log log;
};

TEST_F(StageLifeTest, ScenesChangeInOrderWithAndWithoutATransition)
{
    run(make<LoggedScene>("a", log));
    // Both requests come before the next step, so the later one wins and "never" neither enters
    // nor leaves.
    stage().replaceScene(make<LoggedScene>("never", log));
    stage().replaceScene(make<LoggedScene>("b", log));
    step();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("+a", "-a", "+b"));

    auto* c = make<LoggedScene>("c", log);
    addTarget(*c, "touched", true);
    stage().replaceScene(c, Transition::fadeTilesToTopRight(1));
    advance(0.5F);
    // Halfway through the transition the target in `c` takes no touch, and "b" has not left yet.
    tapAt(visibleCentre());
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("+c"));

    // Requested while the change to `c` is still running: "b" leaves first, then "d" enters, and
    // "c" leaves once the 0.4 seconds are over. The single live node is then "d".
    stage().replaceScene(make<LoggedScene>("d", log), Transition::rotateAndZoom(0.4F));
    advance(0.5F);
    EXPECT_THAT(log, ElementsAre("-b", "+d", "-c"));
    EXPECT_EQ(Node::liveCount(), 1);
}

TEST_F(StageLifeTest, NothingOfARemovedNodeRunsAgainThoughItLivesToTheEndOfTheFrame)
{
    Node& panel = show(make<Node>());
    Node& inner = panel.add<Node>();
    const std::weak_ptr<Node> watched = handleOf(inner);
    inner.every(0.1F, note("timer"));
    inner.runAction(act::sequence(act::call([&] { panel.removeFromParent(); }), act::call(note("action"))));
    inner.observe("news", note("observer"));
    const auto answer = inner.guarded(note("answer"));
    // This must run after the removal but before the frame ends. Earlier, the observer and the
    // answer would still be logged; later, `watched` would have expired.
    stage().scene()->after(0, [&] {
        EXPECT_FALSE(watched.expired());
        postNotification("news");
        answer();
    });

    advance(1);

    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(watched.expired());
}

TEST_F(StageLifeTest, ObserversMayComeAndGoDuringAPost)
{
    Node& first = show(make<Node>());
    Node& second = show(make<Node>());
    // The observer replaces itself while running and then still uses its captures, so it has to
    // stay alive until it returns. Its replacement waits for the second post, and `second`,
    // stopped before its turn, hears neither.
    first.observe("news", [&](Value&) {
        second.stopObserving("news");
        first.observe("news", note("replaced"));
        log.push_back("first");
    });
    second.observe("news", note("second"));

    postNotification("news");
    postNotification("news");

    EXPECT_THAT(log, ElementsAre("first", "replaced"));
}

TEST_F(StageLifeTest, AnActionCarriesItsUnusedTimeIntoTheNext)
{
    Node& node = show(make<Node>());
    const Routine walk = node.runAction(
        act::sequence(act::parallel(act::moveTo(1, {100, 0}), act::fadeTo(0.5F, 0)),
                      act::repeat(act::sequence(act::moveBy(0.25F, {0, 10}), act::call(note("step"))), 4)));

    // The parallel part takes 1 second and leaves 0.625: two whole rounds of 0.25 give 20, and
    // half of a third gives 5, hence y = 25. These times are exact in binary, so positions can be
    // compared for equality.
    step(1.625F);
    EXPECT_EQ(node.position(), (Vec2{100, 25}));
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_TRUE(walk.isRunning());

    step(60);
    EXPECT_EQ(node.position(), (Vec2{100, 40}));
    EXPECT_EQ(log.size(), 4U);
    EXPECT_FALSE(walk.isRunning());
}

TEST_F(StageLifeTest, AnEndlessActionThatTakesNoTimeRunsOnceAFrame)
{
    // The action uses up no time, so without a limit of one round a frame a single step would
    // never finish.
    show(make<Node>()).runAction(act::repeatForever(act::call(note("round"))));
    advance(3 * FRAME);
    EXPECT_EQ(log.size(), 3U);
}

TEST_F(StageLifeTest, ATouchGoesDownFromTheTopUntilItIsSwallowed)
{
    Node& root = show(make<Node>());
    root.setScaleX(-1).setRotation(30).setPosition({500, 100});
    addTarget(root, "beneath", true, -1);
    addTarget(root, "top", false, 5);
    addTarget(root, "swallower", true);
    addTarget(root, "hidden", true, 9).setVisible(false);
    // The box sits at the centre, but its 10 x 10 parent lies near the root's origin and clips it
    // away there, so its high order gains it nothing.
    addTarget(root.addChild(make<Node>(), 9)->setSize({10, 10}).setClipsChildren(true), "clipped", true);

    tapAt(visibleCentre());
    // A 200 x 200 box reaches at most about 141 from its centre at any angle, so a tap 200 away
    // misses them all.
    tapAt(visibleCentre() + Vec2{200, 0});

    EXPECT_THAT(log, ElementsAre("top", "swallower"));
}

TEST_F(StageLifeTest, ASkeletonPlaysItsQueueAndReportsOnlyWhatRanToItsEnd)
{
    packageFile("s.atlas", "Common/prompt_bg.png\nbox 0 0 8 8\n");
    packageFile("s.json", R"({"animations": {"a": {"duration": 1}, "b": {"duration": 1}}})");
    Skeleton& skeleton = show(Skeleton::create("s.json", "s.atlas"));
    skeleton.onComplete([this](const std::string& name) { log.push_back(name); });
    skeleton.setTimeScale(2);
    skeleton.setAnimation("b");
    // At double speed this plays 0.8 of "b", which is then cut off by "a" and so not reported.
    step(0.4F);
    skeleton.setAnimation("a");
    skeleton.addAnimation("b");

    // This plays 1.8: "a" ends at 1 and the queued "b" reaches 0.8. The next 0.11 adds 0.22 and
    // takes "b" past its end.
    step(0.9F);
    EXPECT_THAT(log, ElementsAre("a"));
    step(0.11F);
    advance(2);
    EXPECT_THAT(log, ElementsAre("a", "b"));

    // The slot names a bone that the file does not define, so loading must give no skeleton and
    // exactly one fault.
    packageFile("s.json", R"({"slots": [{"bone": "none"}], "animations": {}})");
    EXPECT_EQ(faultsOf([] { EXPECT_EQ(Skeleton::create("s.json", "s.atlas"), nullptr); }).size(), 1U);
}

} // namespace
