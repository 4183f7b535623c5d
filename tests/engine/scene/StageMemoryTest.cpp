#include "scene/Transition.h"
#include "support/StageTest.h"

#include <unistd.h>

#include <fstream>
#include <thread>

using namespace engine;

namespace {

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Holds blocks too small for the C library to give each its own mapping, as a scene's pictures and words
/// take them. A block that outlives the node follows each, so that freeing them leaves holes in the heap,
/// which the library keeps unless asked.
class Hoard : public Node {
public:
    static constexpr int BLOCKS = 400;
    static constexpr std::size_t BLOCK_BYTES = 64 * 1024;

    explicit Hoard(std::vector<std::unique_ptr<char[]>>& pins)
    {
        constexpr std::size_t pinBytes = 4 * 1024;
        for (auto& block : blocks_) {
            block = std::make_unique<char[]>(BLOCK_BYTES);
            pins.push_back(std::make_unique<char[]>(pinBytes));
        }
    }

private:
    std::array<std::unique_ptr<char[]>, BLOCKS> blocks_;
};

class StageMemoryTest : public StageTest {
protected:
    /// Steps a frame at a time, giving the workers a moment in each, until the memory resident is below
    /// `megabytes` or `frames` have passed. Whether it is.
    bool isResidentBelowWithin(double megabytes, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (residentMegabytes() < megabytes)
                return true;
        }
        return false;
    }

    static constexpr double HOARD_MEGABYTES = Hoard::BLOCKS * Hoard::BLOCK_BYTES / (1024.0 * 1024.0);
};

TEST_F(StageMemoryTest, WhatALeftSceneFreedIsHandedBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps what is freed for itself";
#endif
    std::vector<std::unique_ptr<char[]>> pins;
    Scene& left = run(make<Scene>());
    left.addChild(make<Hoard>(pins));
    const double held = residentMegabytes();

    run(make<Scene>());
    EXPECT_TRUE(isResidentBelowWithin(held - HOARD_MEGABYTES / 2, 100))
        << residentMegabytes() << " MB resident, " << held << " MB with the hoard";
}

TEST_F(StageMemoryTest, WhatIsFreedWhileScenesChangeIsHandedBackBeforeTheChangeEnds)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps what is freed for itself";
#endif
    run(make<Scene>());
    Scene& next = *make<Scene>();
    stage().replaceScene(&next, Transition::fadeTilesToBottomLeft(10));
    step();
    ASSERT_TRUE(stage().isChangingScene());

    std::vector<std::unique_ptr<char[]>> pins;
    Node* hoard = next.addChild(make<Hoard>(pins));
    step();
    const double held = residentMegabytes();
    hoard->removeFromParent();
    EXPECT_TRUE(isResidentBelowWithin(held - HOARD_MEGABYTES / 2, 100))
        << residentMegabytes() << " MB resident, " << held << " MB with the hoard";
    EXPECT_TRUE(stage().isChangingScene());
}

} // namespace
