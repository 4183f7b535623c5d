#include "Hall/lobby/HallScene.h"

#include "scene/Transition.h"
#include "support/GameTest.h"

namespace {

using HallFlipTest = GameTest;

// A flip narrows the hall about the middle of the screen; what lies beside it must be empty on both
// sides, as nothing of the hall may reach past the screen's edges.
TEST_F(HallFlipTest, NothingOfTheHallShowsBesideItWhileItFlips)
{
    for (const ScreenShape& shape : ALL_SCREENS) {
        setScreen(shape);
        run(HallScene::create());
        stage().replaceScene(make<Scene>(), Transition::flipHorizontally(1));
        advance(0.25F);

        const Snapshot shot = snapshot();
        const int beside = shot.width() / 20;
        for (const float share : {0.5F, 0.9F, 0.99F}) {
            const int y = static_cast<int>(share * static_cast<float>(shot.height()));
            EXPECT_EQ(shot.at(beside, y), colors::black) << shape.name << ", left, at " << y;
            EXPECT_EQ(shot.at(shot.width() - 1 - beside, y), colors::black)
                << shape.name << ", right, at " << y;
        }
    }
}

} // namespace
