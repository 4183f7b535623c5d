#include "Window.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/StageTest.h"

#include <array>
#include <functional>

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

bool isAlike(std::uint32_t a, std::uint32_t b)
{
    constexpr int steps = 4;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU)) > steps)
            return false;
    }
    return true;
}

/// Large pictures that are shown whole, and then shrunk so far that each is drawn from a copy halved twice,
/// which GL makes from the whole one, as in a change of scene that zooms the old one away.
class HalvedCopiesTest : public StageTest {
protected:
    static constexpr std::array PICTURES{"Hall/ui/main/bg_hall.png",
                                         "Hall/ui/login/bg_login.png",
                                         "Games/Ludo/game/bg.png",
                                         "Games/Ludo/ui/player/dice_10000.png",
                                         "Games/Ludo/game/checker_board.png",
                                         "Hall/ui/login/table.png",
                                         "Hall/ui/login/logo.png",
                                         "Games/common/panel/title_win.png",
                                         "Games/common/panel/title_lose.png"};

    /// The top left corner of where the picture of this index is shrunk to, in pixels from the top left of
    /// the frame.
    struct Place {
        int left;
        int top;
    };
    static Place placeOf(std::size_t index)
    {
        return {20 + 250 * static_cast<int>(index % 3), 34 + 300 * static_cast<int>(index / 3)};
    }

    /// The shrunk frame with the pictures whose indices `shows` gives, drawn by a renderer of its own.
    Bitmap drawn(const std::function<bool(std::size_t)>& shows)
    {
        run(make<Scene>());
        std::vector<Sprite*> sprites;
        for (std::size_t index = 0; index < PICTURES.size(); ++index) {
            if (shows(index))
                sprites.push_back(&show(make<Sprite>(PICTURES[index])));
        }
        Texture::awaitDecoding();
        Renderer renderer;
        DrawList list;
        stage().record(list);
        renderer.draw(list, SIZE.width, SIZE.height);

        for (std::size_t index = 0, shown = 0; index < PICTURES.size(); ++index) {
            if (!shows(index))
                continue;
            const Place place = placeOf(index);
            sprites[shown++]->setScale(0.2F).setAnchor({0, 1}).setPosition(
                {static_cast<float>(place.left), static_cast<float>(SIZE.height - place.top)});
        }
        stage().record(list);
        renderer.draw(list, SIZE.width, SIZE.height);
        return renderer.readPixels();
    }

    static constexpr platform::PixelSize SIZE{750, 1334};
    const platform::Window window{{.size = SIZE, .hidden = true}};
};

// Their halved copies do not fit in one frame buffer together, so they are made in several. Drawn in a frame
// buffer of another size, a copy rounds a little differently, so each is compared inside a border of two
// pixels and to within a few steps of colour.
TEST_F(HalvedCopiesTest, PicturesHalvedTogetherLookAsEachDoesHalvedAlone)
{
    const Bitmap together = drawn([](std::size_t) { return true; });
    for (std::size_t index = 0; index < PICTURES.size(); ++index) {
        const Bitmap alone = drawn([index](std::size_t each) { return each == index; });
        const Size size = Texture::load(PICTURES[index])->size() * 0.2F;
        const Place place = placeOf(index);
        constexpr int border = 2;
        int differing = 0;
        int inked = 0;
        for (int y = place.top + border; y < place.top + static_cast<int>(size.height) - border; ++y) {
            for (int x = place.left + border; x < place.left + static_cast<int>(size.width) - border; ++x) {
                const auto at = static_cast<std::size_t>(y * SIZE.width + x);
                differing += !isAlike(together.pixels[at], alone.pixels[at]);
                inked += (alone.pixels[at] & 0xFFFFFFU) != 0;
            }
        }
        EXPECT_EQ(differing, 0) << PICTURES[index];
        EXPECT_GT(inked, 1000) << PICTURES[index];
    }
}

} // namespace
