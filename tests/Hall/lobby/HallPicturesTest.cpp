#include "Hall/lobby/HallScene.h"
#include "render/Texture.h"
#include "support/GameTest.h"

namespace {

class HallPicturesTest : public GameTest {};

// A game's screen and the hall's would otherwise be held together for the whole game.
TEST_F(HallPicturesTest, TheHallsPicturesAreLetGoWhileAGameIsPlayed)
{
    run(HallScene::create());
    const std::weak_ptr<const Texture> background = Texture::load("Hall/ui/main/bg_hall.png");

    run(make<Scene>());
    advance(1);

    EXPECT_TRUE(background.expired());
}

} // namespace
