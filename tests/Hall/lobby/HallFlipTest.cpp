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

// Beneath the tab bar, down to the screen's foot, lies the bar's ground: nothing of the hall's backdrop
// shows there, so hiding the backdrop changes none of those pixels.
TEST_F(HallFlipTest, TheTabBarsGroundReachesTheFootOfTheScreen)
{
    setScreen(TALL_SCREEN);
    run(HallScene::create());
    const Snapshot withBackdrop = snapshot();
    node("content/bg").setVisible(false);
    const Snapshot withoutBackdrop = snapshot();

    const int foot = withBackdrop.height();
    const int barFoot = foot - static_cast<int>(TALL_SCREEN.bottomInset);
    int differing = 0;
    for (int y = barFoot; y < foot; ++y) {
        for (int x = 0; x < withBackdrop.width(); ++x)
            differing += withBackdrop.at(x, y) != withoutBackdrop.at(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "of " << withBackdrop.width() * (foot - barFoot) << " pixels below the bar";
}

} // namespace
