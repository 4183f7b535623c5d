#pragma once

#include "base/WallClock.h"
#include "scene/Label.h"
#include "scene/Stage.h"
#include "support/Snapshot.h"

#include <gmock/gmock.h>

#include <filesystem>

/// A window's size and what its notch and home bar cover, in pixels.
struct ScreenShape {
    const char* name;
    engine::Size pixels;
    float topInset = 0;
    float bottomInset = 0;
};

constexpr ScreenShape DESIGN_SCREEN{"design", {750, 1334}};
constexpr ScreenShape TALL_SCREEN{"tall", {1080, 2340}, 110, 48};
constexpr ScreenShape WIDE_SCREEN{"wide", {1536, 2048}};
inline constexpr std::array ALL_SCREENS{DESIGN_SCREEN, TALL_SCREEN, WIDE_SCREEN};

/// Runs real scenes in virtual time, with the built resources, an empty writable folder and a fresh
/// set of services. A fault in a resource fails the test.
///
/// Nodes are found by name among those that are shown. "item_0/head" is a "head" below an "item_0".
/// Of several, the first that a finger can reach is taken, or else the first.
class StageTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1 / 60.0F;

    StageTest();
    ~StageTest() override;
    /// Ends the stage while the members of derived fixtures are still there.
    void TearDown() override { endProcess(); }

    /// Call it before building what is to be shown.
    void setScreen(const ScreenShape& shape);
    /// As if the process ended and began again: only the writable folder and the clock remain.
    void restart();
    /// Runs after each restart, for a derived fixture to set its services up again.
    virtual void onRestart() {}

    // Scenes

    /// Puts the scene on the stage at once.
    template <class T>
    T& run(T* scene)
    {
        runScene(scene);
        return *scene;
    }
    /// Adds the node to the running scene, or to an empty one if there is none.
    template <class T>
    T& show(T* node, int zOrder = 0)
    {
        showNode(node, zOrder);
        return *node;
    }
    /// The running scene if it is a `T`, or null.
    template <class T>
    T* sceneAs() const
    {
        return dynamic_cast<T*>(engine::stage().scene());
    }
    /// Every `T` in the running scene, shown or not, in drawing order.
    template <class T>
    std::vector<T*> all() const
    {
        std::vector<T*> found;
        for (engine::Node* node : nodesOnStage()) {
            if (T* typed = dynamic_cast<T*>(node))
                found.push_back(typed);
        }
        return found;
    }

    // Time

    /// Runs one frame.
    void step(float seconds = FRAME);
    /// Runs as many frames as make up `seconds`.
    void advance(float seconds);
    /// Runs frames until `condition` holds; false if it still does not after `limit` seconds.
    [[nodiscard]] bool advanceUntil(const std::function<bool()>& condition, float limit = 30);
    /// Runs before each frame.
    virtual void onFrame(float /*seconds*/) {}

    /// The wall clock, which the frames move on. It starts on 3 September 2024, 12:00 UTC.
    engine::WallTime now;

    // Input, through the same path as the mouse and keyboard. Each gesture ends with one frame.

    void tap(std::string_view path) { tap(node(path)); }
    void tap(const engine::Node& target) { tapAt(target.worldBounds().centre()); }
    void tapAt(engine::Vec2 world);
    /// Taps as a finger does, resting on the target for some frames before it lifts.
    void fingerTap(std::string_view path, float restSeconds = 0.1F);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25F);
    void type(std::string_view text);
    void press(engine::Key key);

    // Looking

    /// Null if no such node is shown.
    engine::Node* find(std::string_view path) const;
    bool isShown(std::string_view path) const { return find(path) != nullptr; }
    /// The test fails and ends if there is none of this kind.
    template <class T = engine::Node>
    T& node(std::string_view path) const
    {
        T* found = dynamic_cast<T*>(find(path));
        if (!found)
            throw std::runtime_error("no \"" + std::string(path) + "\" of the kind expected is shown");
        return *found;
    }
    /// A label's text, a button's title, or what a text field shows.
    std::string textOf(std::string_view path) const;
    /// All such texts that are shown and not empty, in drawing order.
    std::vector<std::string> shownTexts() const;
    /// Those of them that read as in a mirror.
    std::vector<std::string> mirroredTexts() const;
    /// Whether a touch on the middle of `target` would reach it.
    static bool isReachable(const engine::Node& target);

    /// Draws the screen through GL.
    static Snapshot snapshot();
    /// Writes "<name>.png" into the folder that QUONTAPLAY_SHOTS names, if it is set.
    static void screenshot(const std::string& name);

    /// The faults that `deed` reports, which then do not fail the test.
    static std::vector<std::string> faultsOf(const std::function<void()>& deed);
    /// Adds or replaces a packaged file, for this test alone.
    void packageFile(const std::string& path, std::string_view content);

    /// A folder of this test's own; the writable folder is "data" inside it.
    const std::filesystem::path scratchFolder;

private:
    void beginProcess();
    static void endProcess();
    void runScene(engine::Scene* scene);
    void showNode(engine::Node* node, int zOrder);
    static std::vector<engine::Node*> nodesOnStage();

    ScreenShape shape_ = DESIGN_SCREEN;
};
