/*
 * Simulates the life of the game's process around each test and drives it frame by frame. Gestures
 * and keys go into the stage and end in `step`, which moves the clock, calls `onFrame` and then
 * steps the stage. Lookups walk the node tree afresh each time, so they see its present state.
 * Clock, fault handler and file roots are global, and the constructor points them at this fixture.
 */
#include "support/StageTest.h"

#include "base/Fault.h"
#include "base/MainQueue.h"
#include "base/Service.h"
#include "core/AppDelegate.h"
#include "core/ThemeFile.h"
#include "render/DrawList.h"
#include "storage/Files.h"
#include "ui/Button.h"
#include "ui/LayoutLoader.h"
#include "ui/TextField.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr std::chrono::seconds START_OF_TIME{1'725'364'800};

std::filesystem::path makeScratchFolder()
{
    // `mkdtemp` writes the final name over the X's, so the path must be a string that can be
    // changed.
    std::string path = std::filesystem::temp_directory_path() / "quontaplay-test-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
    return path;
}

/// The test programs lie in the build's "bin" folder, beside "Resources".
std::filesystem::path builtResources()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "Resources";
}

// The failure is recorded without stopping the test. `faultsOf` swaps this handler for one that
// collects.
void failOnFaults()
{
    setFaultHandler([](const std::string& fault) { ADD_FAILURE() << fault; });
}

void collect(Node& node, std::vector<Node*>& nodes)
{
    // A parent comes before its children, which gives the order that `find` and the text lists
    // keep.
    nodes.push_back(&node);
    for (const auto& child : node.children())
        collect(*child, nodes);
}

// The last part must name the node itself, and the rest must match some ancestor, however far up.
// For "a/b/c", a "c" needs a "b" above it that has an "a" above it; if the nearest "b" has none,
// farther ones are tried.
bool matches(const Node& node, std::string_view path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return node.name() == path;
    if (node.name() != path.substr(slash + 1))
        return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (matches(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

/// The words that the node itself draws.
std::string wordsOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->text();
    if (const auto* button = dynamic_cast<const Button*>(&node))
        return button->title();
    const auto* field = dynamic_cast<const TextField*>(&node);
    // Other kinds of node yield an empty string, which the text lists leave out.
    return field ? field->shownText() : std::string();
}

bool readsMirrored(const Node& node)
{
    // A text field turns its own text the right way round.
    return node.toWorldTransform().isMirrored() && !dynamic_cast<const TextField*>(&node);
}

std::vector<std::string> textsOf(const std::vector<Node*>& nodes, bool onlyMirrored)
{
    std::vector<std::string> texts;
    for (const Node* node : nodes) {
        if (node->isShown() && !wordsOf(*node).empty() && (!onlyMirrored || readsMirrored(*node)))
            texts.push_back(wordsOf(*node));
    }
    return texts;
}

} // namespace

StageTest::StageTest() : now(START_OF_TIME), scratchFolder(makeScratchFolder())
{
    // Comes first, so that a fault during the rest of the setup already fails the test.
    failOnFaults();
    // The clock reads `now` at each call, so a test can also move time by assigning to it.
    setWallClock([this] { return now; });
    setPackageRoot(builtResources());
    std::filesystem::create_directory(scratchFolder / "data");
    setWritableRoot(scratchFolder / "data");
    beginProcess();
}

StageTest::~StageTest()
{
    // Also runs after `TearDown`, and covers a derived constructor that throws, when `TearDown` is
    // not called. The clock, the fault handler and the folder stay until the process has ended, as
    // its parts may still use them.
    endProcess();
    setWallClock({});
    setFaultHandler({});
    std::filesystem::remove_all(scratchFolder);
}

void StageTest::beginProcess()
{
    // Uses the shape set last, so a restart keeps the test's screen.
    setScreen(shape_);
    setThemeFile(THEME_FILE);
}

void StageTest::endProcess()
{
    // Nodes go before the services they may use. Jobs are discarded after both, so those queued
    // during the clean-up vanish too, and textures come last, when their users are gone.
    stage().clear();
    forgetServices();
    discardMainThreadJobs();
    Texture::releaseUnused();
}

void StageTest::restart()
{
    endProcess();
    beginProcess();
    // Runs when the new process is ready, so an override can use fresh services.
    onRestart();
}

void StageTest::setScreen(const ScreenShape& shape)
{
    shape_ = shape;
    screen().setFrame(shape.pixels, shape.topInset, shape.bottomInset);
    AppDelegate::fitDesignToScreen();
}

void StageTest::runScene(Scene* scene)
{
    if (!scene)
        throw std::runtime_error("the scene could not be built");
    stage().replaceScene(scene);
    // Steps the stage directly with no time, so neither the clock nor `onFrame` is involved.
    stage().step(0);
}

void StageTest::showNode(Node* node, int zOrder)
{
    if (!node)
        throw std::runtime_error("the node could not be built");
    const Handle<> kept = handleOf(*node);
    if (!stage().scene())
        runScene(make<Scene>());
    stage().scene()->addChild(node, zOrder);
}

void StageTest::step(float seconds)
{
    // The clock moves first, so `onFrame` and the stage both see the time at the end of this
    // frame.
    now += std::chrono::round<WallTime::duration>(std::chrono::duration<double>(seconds));
    onFrame(seconds);
    stage().step(seconds);
}

void StageTest::advance(float seconds)
{
    // The frames are stretched to add up to `seconds`: 0.04 s is 2.4 frames, so 2 run, of 0.02 s
    // each. At least one runs, even for 0.
    const long frames = std::max(1L, std::lround(seconds / FRAME));
    for (long frame = 0; frame < frames; ++frame)
        step(seconds / static_cast<float>(frames));
}

bool StageTest::advanceUntil(const std::function<bool()>& condition, float limit)
{
    // The condition is checked before the first frame and again after the last. A limit of 30 s
    // allows 1,800 frames, and a limit of 0 makes a single check.
    for (long frames = std::lround(limit / FRAME); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void StageTest::tapAt(Vec2 world)
{
    stage().touchBegan(world);
    stage().touchEnded(world);
    step();
}

void StageTest::fingerTap(std::string_view path, float restSeconds)
{
    // The point is taken once, so the finger lifts where it came down even if the node has moved
    // or gone by then.
    const Vec2 world = node(path).worldBounds().centre();
    stage().touchBegan(world);
    advance(restSeconds);
    stage().touchEnded(world);
    step();
}

void StageTest::drag(Vec2 from, Vec2 to, float seconds)
{
    // By default 0.25 s makes 15 moves, so a drag of 150 units goes in steps of 10. The last move
    // lands on `to` before the finger lifts.
    const long moves = std::max(1L, std::lround(seconds / FRAME));
    stage().touchBegan(from);
    for (long move = 1; move <= moves; ++move) {
        step();
        stage().touchMoved(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    stage().touchEnded(to);
    step();
}

void StageTest::type(std::string_view text)
{
    stage().keyboard().typeText(text);
    step();
}

void StageTest::press(Key key)
{
    stage().keyboard().pressKey(key);
    step();
}

std::vector<Node*> StageTest::nodesOnStage()
{
    std::vector<Node*> nodes;
    if (stage().scene())
        collect(*stage().scene(), nodes);
    return nodes;
}

Node* StageTest::find(std::string_view path) const
{
    std::vector<Node*> found = nodesOnStage();
    std::erase_if(found, [path](const Node* node) { return !matches(*node, path) || !node->isShown(); });
    // A single match is returned even if no touch can reach it; being reachable only decides
    // between several.
    if (found.size() > 1) {
        for (Node* node : found) {
            if (isReachable(*node))
                return node;
        }
    }
    return found.empty() ? nullptr : found.front();
}

bool StageTest::isReachable(const Node& target)
{
    for (const auto& listening :
         TouchDispatcher::listenersAt(*stage().scene(), target.worldBounds().centre())) {
        // A listener inside the target counts as the target, such as a button within a named
        // panel. One outside it that swallows touches ends the search.
        if (target.contains(*listening))
            return true;
        if (listening->touchListener()->swallows)
            return false;
    }
    return false;
}

std::string StageTest::textOf(std::string_view path) const
{
    // Throws through `node` if nothing shown matches.
    return wordsOf(node(path));
}

std::vector<std::string> StageTest::shownTexts() const
{
    return textsOf(nodesOnStage(), false);
}

std::vector<std::string> StageTest::mirroredTexts() const
{
    return textsOf(nodesOnStage(), true);
}

Snapshot StageTest::snapshot()
{
    DrawList list;
    stage().record(list);
    // The size is in pixels of the window, not in design units, so positions in the snapshot
    // depend on the screen shape.
    const Size pixels = screen().frameSize();
    return Snapshot::of(list, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

void StageTest::screenshot(const std::string& name)
{
    // Without the variable nothing is drawn, so calls cost next to nothing in an ordinary run.
    if (const char* folder = std::getenv("QUONTAPLAY_SHOTS")) {
        std::filesystem::create_directories(folder);
        snapshot().save(std::filesystem::path(folder) / (name + ".png"));
    }
}

std::vector<std::string> StageTest::faultsOf(const std::function<void()>& deed)
{
    std::vector<std::string> faults;
    setFaultHandler([&faults](const std::string& fault) { faults.push_back(fault); });
    deed();
    failOnFaults();
    return faults;
}

void StageTest::packageFile(const std::string& path, std::string_view content)
{
    namespace fs = std::filesystem;
    const fs::path package = scratchFolder / "package";
    // The first call copies all built resources into the scratch folder and reads from there on;
    // later calls reuse the copy. The build's own files stay as they are, and the copy outlasts a
    // restart, which leaves the package root alone.
    if (!fs::exists(package)) {
        fs::copy(builtResources(), package, fs::copy_options::recursive);
        setPackageRoot(package);
    }
    ASSERT_TRUE(replaceFile(package / path, content));
}
