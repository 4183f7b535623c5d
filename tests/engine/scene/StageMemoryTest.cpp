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

class StageMemoryTest : public StageTest {};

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
    constexpr double hoardMegabytes = Hoard::BLOCKS * Hoard::BLOCK_BYTES / (1024.0 * 1024.0);
    bool isHandedBack = false;
    for (int frame = 0; frame < 100 && !isHandedBack; ++frame) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        isHandedBack = residentMegabytes() < held - hoardMegabytes / 2;
    }
    EXPECT_TRUE(isHandedBack) << residentMegabytes() << " MB resident, " << held << " MB with the hoard";
}

} // namespace
