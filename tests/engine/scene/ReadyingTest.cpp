/*
 * Steps the stage frame by frame after a scene change is requested and checks in which frame the
 * new scene's batches are handed over, when the scene enters, and how long untaken batches are
 * kept. `replaceScene` only makes the request; `step` moves it forward and `takeComingBatches`
 * collects the result.
 */
#include "scene/Label.h"
#include "scene/Stage.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

class ReadyingTest : public StageTest {
protected:
    // The setting is static and outlives a test, so it is put back even when an assertion ends the
    // test early.
    ~ReadyingTest() override { Stage::setHasFramesToSpare(false); }
};

TEST_F(ReadyingTest, ASceneIsReadiedInFramesToSpareBeforeItEntersOrElseAtOnce)
{
    struct Case {
        bool hasFramesToSpare;
        /// The frame that hands the renderer what the scene draws, and the one in which it enters.
        std::size_t handsOver;
        std::size_t enters;
    };
    for (const auto& [hasFramesToSpare, handsOver, enters] : {Case{false, 0, 0}, Case{true, 1, 2}}) {
        SCOPED_TRACE(hasFramesToSpare ? "with frames to spare" : "without");
        Stage::setHasFramesToSpare(hasFramesToSpare);
        run(make<Scene>());
        auto* next = make<Scene>();
        next->add<Label>("Welcome back", 30).setPosition(visibleCentre());
        stage().replaceScene(next);

        std::vector<std::size_t> handedOver;
        // The limit of ten frames stops the loop if the scene never enters. Batches are taken
        // after each step, so one handover is not counted again in the next frame.
        while (stage().scene() != next) {
            ASSERT_LT(handedOver.size(), 10U);
            step();
            handedOver.push_back(stage().takeComingBatches().size());
        }
        // Frames count from zero: a scene that enters in frame 2 leaves three entries.
        EXPECT_EQ(handedOver.size(), enters + 1);
        for (std::size_t frame = 0; frame < handedOver.size(); ++frame)
            EXPECT_EQ(handedOver[frame] > 0, frame == handsOver) << "frame " << frame;
        stage().clear();
    }
}

TEST_F(ReadyingTest, WhatNoRendererTakesIsDroppedOnceTheFrameAfterIsOver)
{
    // The first frame hands the scene's batches over, as it enters.
    for (const int frames : {2, 3}) {
        run(make<Scene>());
        auto* next = make<Scene>();
        next->add<Label>("Welcome back", 30).setPosition(visibleCentre());
        stage().replaceScene(next);
        for (int frame = 0; frame < frames; ++frame)
            step();
        EXPECT_EQ(stage().takeComingBatches().empty(), frames == 3) << frames << " frames";
        stage().clear();
    }
}

} // namespace
