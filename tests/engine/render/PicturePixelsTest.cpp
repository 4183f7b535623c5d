#include "Window.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

/// Two packaged pictures of one size, so that a copy of one can take the other's place on disk.
struct Pair {
    const char* shown;
    const char* other;

    friend void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.shown; }
};

class PicturePixelsTest : public StageTest, public testing::WithParamInterface<Pair> {};

TEST_P(PicturePixelsTest, APictureLetsGoOfItsPixelsOnceItsCopyIsUp)
{
    const platform::Window window({.size = {750, 1334}, .hidden = true});
    Renderer renderer;
    packageFile("shown.png", readFile(packagedPath(GetParam().shown)).value());
    show(make<Sprite>("shown.png")).setPosition(visibleCentre());
    DrawList list;
    stage().record(list);
    renderer.draw(list, 750, 1334);

    // Pixels still held would be the shown picture's; pixels let go are read from the file again.
    packageFile("shown.png", readFile(packagedPath(GetParam().other)).value());
    const Bitmap other = Texture::load(GetParam().other)->bitmap();
    EXPECT_EQ(Texture::load("shown.png")->bitmap().pixels, other.pixels);
}

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, PicturePixelsTest,
                         testing::Values(Pair{"Common/ui/icon_coin.png", "Common/ui/icon_diamond.png"},
                                         Pair{"Hall/ui/battle/ludo_two.png",
                                              "Hall/ui/battle/ludo_four.png"}));

} // namespace
