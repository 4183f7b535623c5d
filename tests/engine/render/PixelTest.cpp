/*
 * Builds small scenes on the test stage, draws them and checks the resulting pixels, covering
 * clipping, stretched and packed pictures, hidden nodes, transitions, text and damaged files.
 * Tests add nodes through `show`, take a `snapshot` and read colours from it, often comparing
 * snapshots taken before and after one change. World points go through `at`, which turns them into
 * snapshot rows, while loops over raw rows and columns skip that step. Text tests mostly reduce
 * the frame to marks with `ink` and count or compare those.
 */
#include "scene/ClippingNode.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "scene/RadialProgress.h"
#include "storage/Files.h"
#include "support/StageTest.h"

using namespace engine;
using namespace std::string_literals;

namespace {

constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};
// The expected points below depend on this picture being 120 x 120: the nine-slice test finds its
// far corner at 100 + 120 = 220, and the clipping test counts on a radius of about 60.
constexpr const char* DISC = "Common/head/0.png";

/// The pixel under a world point, on the design screen.
Color at(const Snapshot& shot, Vec2 world)
{
    // World y grows upwards and snapshot rows grow downwards: with a height of 1334, world (2, 2)
    // reads column 2, row 1332. The casts drop any fraction.
    return shot.at(static_cast<int>(world.x), static_cast<int>(visibleSize().height - world.y));
}

class PixelTest : public StageTest {
protected:
    /// Which pixels about the screen's centre have ink.
    static std::vector<bool> ink()
    {
        const Snapshot shot = snapshot();
        std::vector<bool> marks;
        // These 400 x 134 pixels surround (375, 667), the centre of a 750 x 1334 frame. The bounds
        // are fixed, so two results have equal length and `likeness` can compare them index by
        // index.
        for (int y = 600; y < 734; ++y) {
            for (int x = 175; x < 575; ++x)
                marks.push_back(shot.at(x, y).r > 127);
        }
        return marks;
    }

    // Shared ink divided by all ink, from 0 for none in common to 1 for equal marks: 1100 against
    // 0110 shares one of three, about 0.33. `b` must be at least as long as `a`, and one of them
    // must have ink, or the division is 0 / 0.
    static double likeness(const std::vector<bool>& a, const std::vector<bool>& b)
    {
        double both = 0;
        double either = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            both += a[i] && b[i];
            either += a[i] || b[i];
        }
        return both / either;
    }
};

TEST_F(PixelTest, ABoxAndAPictureClipTogetherUnderAMirror)
{
    Node& box = show(make<Node>());
    // Mirrored about x = 400, the box covers x from 200 to 400 and y from 400 to 600. The disc,
    // placed 20 along the box, is therefore centred on (380, 500), not (420, 500).
    box.setSize({200, 200}).setClipsChildren(true).setScaleX(-1).setPosition({400, 400});
    auto& disc = box.add<ClippingNode>(DISC, 0.5F);
    disc.setPosition({20, 100});
    disc.add<ColorLayer>(RED).setPosition({-300, -300});

    const Snapshot shot = snapshot();
    // Seen from the disc's centre, (330, 500) is 50 away and inside, (330, 550) is about 71 away
    // and outside, and (410, 500) is only 30 away but past the box's edge at x = 400.
    EXPECT_EQ(at(shot, {380, 500}), RED);
    EXPECT_EQ(at(shot, {330, 500}), RED);
    EXPECT_EQ(at(shot, {330, 550}), colors::black) << "outside the disc";
    EXPECT_EQ(at(shot, {410, 500}), colors::black) << "outside the box";
}

TEST_F(PixelTest, ANineSliceKeepsItsCornersAtAnySize)
{
    auto& frame = show(make<NineSlice>(DISC, Rect{50, 50, 20, 20}));
    frame.setAnchor({0, 0}).setPosition({100, 100});
    const Snapshot own = snapshot();
    frame.setSize({500, 900});
    const Snapshot stretched = snapshot();

    // Corners are 50 pixels wide, so insets up to 44 stay within them. The upper right corner
    // moves from (220, 220) to (600, 1000) as the frame grows, hence the two origins.
    for (float inset = 5; inset < 45; inset += 3) {
        const Vec2 step{inset, inset};
        EXPECT_EQ(at(stretched, Vec2{100, 100} + step), at(own, Vec2{100, 100} + step));
        EXPECT_EQ(at(stretched, Vec2{600, 1000} - step), at(own, Vec2{220, 220} - step));
    }
    EXPECT_NE(at(stretched, {350, 110}), colors::black);

    DrawList list;
    stage().record(list);
    EXPECT_EQ(list.batches().size(), 1U) << "its exact and stretched pieces take one filter";
}

TEST_F(PixelTest, APicturePackedIntoAnAtlasLooksAsItDoesOnItsOwn)
{
    // The blank tile, whose edges are not clear, so that a neighbour in the atlas would show there.
    constexpr const char* TILE = "Games/Domino/game/image_domino_normal.png";
    Sprite& packed = show(make<Sprite>(TILE));
    Sprite& own = show(make<Sprite>());
    own.setTexture(Texture::load(TILE));
    own.setSize(packed.size());
    // If both sprites shared a texture, the comparison below would pass without testing the atlas.
    ASSERT_NE(packed.picture().texture, own.picture().texture);

    // A halved copy is made of the whole atlas, so the picture's outermost half pixel may differ a little:
    // there the ring of edge pixels around it is sampled, where on its own the halved edge repeats.
    for (const auto& [scale, mostDifference] : {std::pair{1.0F, 0}, {0.77F, 0}, {0.4F, 16}, {0.2F, 32}}) {
        // The fractional position keeps texels from lining up with screen pixels, so filtering at
        // the edges is compared too.
        for (Sprite* shown : {&packed, &own})
            shown->setScale(scale).setPosition({200.3F, 1000.6F});
        own.setVisible(false);
        const Snapshot fromAtlas = snapshot();
        own.setVisible(true);
        packed.setVisible(false);
        const Snapshot alone = snapshot();
        packed.setVisible(true);
        // World y 1000.6 falls in row 333. Without this check two blank frames would count as
        // equal.
        ASSERT_NE(fromAtlas.at(200, 333), colors::black);

        int largest = 0;
        for (int y = 150; y < 520; ++y) {
            for (int x = 100; x < 300; ++x) {
                const Color a = fromAtlas.at(x, y);
                const Color b = alone.at(x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LE(largest, mostDifference) << scale;
    }
}

TEST_F(PixelTest, ASheetHidesWhatLiesBeneathItAndLeavesNoSeam)
{
    // Turned and enlarged, the red layer still reaches past the whole frame, so a pixel left black
    // is one that the drawing missed.
    show(make<ColorLayer>(RED)).setRotation(7).setScale(3).setPosition({-700, -700});
    Node& hidden = show(make<Sprite>(DISC)).setPosition(visibleCentre());
    show(make<NineSlice>("Common/ui/sheet.png", Rect{52, 48, 4, 4}))
        .setSize({601, 903})
        .setPosition(visibleCentre());

    const Snapshot shot = snapshot();
    int blackPixels = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            blackPixels += shot.at(x, y) == colors::black;
    }
    EXPECT_EQ(blackPixels, 0);

    // The sheet covers the disc completely, so recording must leave the disc out: the list is the
    // same once the node is gone.
    DrawList with;
    DrawList without;
    stage().record(with);
    hidden.removeFromParent();
    stage().record(without);
    EXPECT_TRUE(with == without);
}

TEST_F(PixelTest, TheRingShowsItsSectorInEitherDirection)
{
    auto& ring = show(make<RadialProgress>(DISC));
    ring.setPosition({300, 300});
    const auto litQuarters = [] {
        const Snapshot shot = snapshot();
        std::string lit;
        // One point in each quarter, clockwise from the upper right, so each character of `lit`
        // stands for one quarter.
        for (const Vec2 clockwise : {Vec2{25, 25}, {25, -25}, {-25, -25}, {-25, 25}})
            lit += at(shot, Vec2{300, 300} + clockwise) == colors::black ? '.' : '#';
        return lit;
    };

    // At 70 percent the sector ends at 252 degrees, past the third point at 225 but short of the
    // fourth at 315. Reversed, 50 percent fills the two left quarters.
    for (const auto& [percentage, reversed, lit] : {std::tuple{0.0F, false, "...."},
                                                    {25, false, "#..."},
                                                    {70, false, "###."},
                                                    {50, true, "..##"},
                                                    {100, true, "####"}}) {
        ring.setPercentage(percentage);
        ring.setReverseDirection(reversed);
        EXPECT_EQ(litQuarters(), lit) << percentage;
    }
}

TEST_F(PixelTest, ArabicIsJoinedAndReadsTheSameWhenFlippedBackInAMirror)
{
    Node& panel = show(make<Node>()).setPosition(visibleCentre());
    auto& label = panel.add<Label>("مستخدم", 90);
    const auto upright = ink();

    panel.setScaleX(-1);
    EXPECT_LT(likeness(ink(), upright), 0.6);
    label.setScaleX(-1);
    EXPECT_GT(likeness(ink(), upright), 0.9);

    // U+200C between the letters keeps them from joining, which gives the width of the unjoined
    // forms to measure against.
    const float apart = make<Label>("م\u200Cس\u200Cت\u200Cخ\u200Cد\u200Cم", 90)->size().width;
    EXPECT_LT(label.size().width, apart * 0.85F);
}

TEST_F(PixelTest, ATileFadeUncoversTheNewSceneFromItsCornerWhileTheRowsItHasNotReachedStayWhole)
{
    show(make<ColorLayer>(RED));
    auto* next = make<Scene>();
    next->add<ColorLayer>(BLUE);
    stage().replaceScene(next, Transition::fadeTilesToTopRight(1));

    // Early on the wave has reached only the corner it starts from; the far half is still the old scene,
    // row by row.
    advance(0.2F);
    Snapshot shot = snapshot();
    EXPECT_EQ(at(shot, {2, 2}), BLUE);
    for (float y = 700; y < 1330; y += 20)
        for (float x = 300; x < 750; x += 30)
            ASSERT_EQ(at(shot, {x, y}), RED) << x << ", " << y;

    advance(0.3F);
    shot = snapshot();
    EXPECT_EQ(at(shot, {40, 40}), BLUE);
    EXPECT_EQ(at(shot, {710, 1290}), RED);
}

TEST_F(PixelTest, AnyBytesAreDrawnAsPlainText)
{
    auto& label = show(make<Label>("", 30));
    label.setPosition(visibleCentre());
    // Markup has to stay last, because the width check after the loop measures whatever text the
    // label was left with.
    for (const std::string& text :
         {"\xff\xfe\xc3"s, "a\0b"s, std::string(65536, 'W'), "<span size='0'>x</span>"s}) {
        label.setText(text);
        EXPECT_GT(label.size().width, 0);
        snapshot();
    }
    EXPECT_GT(label.size().width, 200) << "markup is shown, not obeyed";
}

TEST_F(PixelTest, AnEmojiIsAboutAsLargeAsALetter)
{
    const TextLayout emoji("🎲", {.fontSize = 40});
    EXPECT_NEAR(emoji.size().width, 48, 10);
    EXPECT_NEAR(emoji.rasterise(1).target.height, 48, 10);
}

TEST_F(PixelTest, TheGameOwnChineseWordsAreDrawnWithoutOpeningTheLargeFont)
{
    const auto isLargeFontOpen = [] {
        // The maps file lists what the whole process has mapped, so the font must not have been
        // opened earlier in the same process, and the check for its absence has to come before the
        // text that needs it.
        return readFile("/proc/self/maps").value().find("wqy-microhei") != std::string::npos;
    };
    Node& panel = show(make<Node>()).setPosition(visibleCentre());
    auto& label = panel.add<Label>("随机", 90);
    for (const char* own : {"随机", "返回", "我", "BETS：", "修改个人信息失败"}) {
        label.setText(own);
        EXPECT_GT(std::ranges::count(ink(), true), 100) << own;
    }
    EXPECT_FALSE(isLargeFontOpen());

    label.setText("你好");
    EXPECT_GT(std::ranges::count(ink(), true), 100);
    EXPECT_TRUE(isLargeFontOpen()) << "a letter of no word of the game's own";
}

TEST_F(PixelTest, ABadPictureGivesNoNode)
{
    const std::string good = readPackagedFile(DISC).value();
    std::string enormous = good;
    // A PNG holds its width and height as two big-endian 32-bit numbers at bytes 16 to 23;
    // 0x000186A0 is 100,000.
    enormous.replace(16, 8, "\x00\x01\x86\xa0\x00\x01\x86\xa0"s); // 100,000 x 100,000

    for (const std::string& bytes : {""s, "<html>"s, good.substr(0, good.size() / 2), enormous}) {
        packageFile("bad.png", bytes);
        // The file name is reused, so exactly one fault is expected on each turn, even after an
        // earlier failure under that name.
        EXPECT_EQ(faultsOf([] { EXPECT_EQ(Sprite::create("bad.png"), nullptr); }).size(), 1U);
    }
    EXPECT_EQ(faultsOf([] { EXPECT_EQ(Sprite::create("missing.png"), nullptr); }).size(), 1U);
}

} // namespace
