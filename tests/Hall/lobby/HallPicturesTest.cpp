#include "Hall/lobby/HallScene.h"
#include "render/Texture.h"
#include "support/GameTest.h"

namespace {

class HallPicturesTest : public GameTest {};

TEST_F(HallPicturesTest, TheHallsPicturesStayLoadedWhileAGameIsPlayed)
{
    run(HallScene::create());
    const std::weak_ptr<const Texture> background = Texture::load("Hall/ui/main/bg_hall.png");
    const std::weak_ptr<const Texture> otherPicture = Texture::load("Common/app_icon.png");

    run(make<Scene>());
    advance(1);

    EXPECT_FALSE(background.expired());
    EXPECT_TRUE(otherPicture.expired());
}

} // namespace
