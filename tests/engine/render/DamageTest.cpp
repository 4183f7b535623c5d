/*
 * Draws scripted frames on a renderer that redraws only what has changed, and compares its pixels
 * with the same draw list drawn whole by a second renderer in a second window. open() has to come
 * first in those tests, for it makes both windows and both renderers; then a step moves the stage
 * on, the stage is recorded once, and that one list goes to both. The later tests need no window:
 * they hand draw lists and boxes straight to damageBetween(), PixelMapping and DamageRegion and
 * check the damage in numbers.
 */
#include "Window.h"
#include "render/FrameDamage.h"
#include "render/Renderer.h"
#include "scene/ClippingNode.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "scene/RadialProgress.h"
#include "support/StageTest.h"
#include "ui/Button.h"
#include "ui/ListView.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr const char* DISC = "Common/head/0.png";
constexpr const char* COIN = "Common/ui/icon_coin.png";
constexpr const char* SHEET = "Common/ui/sheet.png";

DrawList recorded()
{
    DrawList list;
    stage().record(list);
    return list;
}

/// Draws each frame on one renderer, as the window does, and holds it up against the same frame drawn whole.
class DamageTest : public StageTest {
protected:
    struct Frame {
        // The factor of 10 sets the limit at a tenth without a division: in a frame of 750 by
        // 1334, which is 1,000,500 pixels, fewer than 100,050 redrawn count as small.
        long long pixelsRedrawn;
        long long pixels;
        /// Whether only a small part of the frame was drawn again.
        bool isSmall() const { return pixelsRedrawn * 10 < pixels; }
    };

    /// With `windowKeepsFrame`, the renderer draws in the window's buffer; else in one of its own.
    void open(const ScreenShape& shape, bool windowKeepsFrame)
    {
        setScreen(shape);
        // Tests call open() once for each shape and way, so the pair of the round before is ended
        // here, while its windows still exist to be made current.
        close();
        // SDL reads this variable when its video starts, so it is set ahead of the windows. The 1
        // replaces a value that the environment already has.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        size_ = {static_cast<int>(shape.pixels.width), static_cast<int>(shape.pixels.height)};
        // Each renderer is made straight after its own window. It needs a GL context and nothing
        // here calls makeCurrent(), so it relies on its window being the latest one made.
        referenceWindow_.emplace(platform::WindowOptions{.size = size_, .hidden = true});
        reference_.emplace();
        // Both renderers get the same setting, so that a wrong pixel points to partial redrawing
        // and not to a different kind of buffer.
        reference_->setWindowKeepsFrame(windowKeepsFrame);
        window_.emplace(platform::WindowOptions{.size = size_, .hidden = true});
        renderer_.emplace();
        renderer_->setWindowKeepsFrame(windowKeepsFrame);
    }

    // Left to themselves, the members would end in reverse order of declaration: renderer_,
    // declared first, would outlive window_ and the context it needs.
    ~DamageTest() override { close(); }

    /// Draws the stage's frame and expects every pixel to be the one that a full redraw gives.
    Frame drawAndCompare(const std::string& what)
    {
        // Recorded once for both renderers, so they cannot differ through something that changed
        // between two recordings.
        const DrawList list = recorded();
        const Bitmap whole = wholeFrame(list);
        // wholeFrame() has left the reference window's context current, so this one has to be
        // taken back before the draw.
        window_->makeCurrent();
        renderer_->draw(list, size_.width, size_.height);
        const Bitmap kept = renderer_->readPixels();

        int wrong = 0;
        std::size_t firstWrong = 0;
        // The count goes up only where the pixels differ, because && stops before wrong++
        // otherwise; so firstWrong is set once, at the first difference.
        for (std::size_t at = 0; at < whole.pixels.size(); ++at) {
            if (kept.pixels[at] != whole.pixels[at] && wrong++ == 0)
                firstWrong = at;
        }
        // The flat index becomes a column and a row through the width: at 750 wide, index 1600 is
        // column 100 of row 2.
        EXPECT_EQ(wrong, 0) << what << ": first at (" << firstWrong % size_.width << ", "
                            << firstWrong / size_.width << ") " << std::hex << kept.pixels[firstWrong]
                            << " for " << whole.pixels[firstWrong];
        return {renderer_->pixelsRedrawn(), static_cast<long long>(size_.width) * size_.height};
    }

    /// Runs a frame and compares it.
    Frame stepAndCompare(const std::string& what)
    {
        // The step comes before the recording, so that the list holds both the test's change and
        // what the passing frame has moved.
        step();
        return drawAndCompare(what);
    }

private:
    /// Ends each renderer while its window's context is current.
    void close()
    {
        // Either optional may be empty: on the first open(), and in the tests that never open a
        // window but still run the destructor. Calling this twice does no harm, for the second
        // call finds nothing to end.
        if (reference_) {
            referenceWindow_->makeCurrent();
            reference_.reset();
        }
        referenceWindow_.reset();
        if (renderer_) {
            window_->makeCurrent();
            renderer_.reset();
        }
        window_.reset();
    }

    /// The frame drawn whole, by a renderer in a window of its own that forgets its last frame first.
    Bitmap wholeFrame(const DrawList& list)
    {
        referenceWindow_->makeCurrent();
        // With its last frame forgotten, the renderer has nothing to compare the list with and
        // redraws all of it, which keeps the reference independent of the damage under test.
        reference_->forgetFrame();
        reference_->draw(list, size_.width, size_.height);
        return reference_->readPixels();
    }

protected:
    // Open to the tests, unlike the other members, because they call forgetFrame() and the methods
    // for the mark on it directly.
    std::optional<Renderer> renderer_;

private:
    platform::PixelSize size_;
    std::optional<platform::Window> window_;
    std::optional<platform::Window> referenceWindow_;
    std::optional<Renderer> reference_;
};

/// Each screen shape, drawn in a buffer of the renderer's own and in the window's.
std::vector<std::pair<ScreenShape, bool>> allWays()
{
    // Every shape comes twice: first the round of all shapes in a buffer of the renderer's own,
    // then the same round in the window's.
    std::vector<std::pair<ScreenShape, bool>> ways;
    for (const bool windowKeepsFrame : {false, true}) {
        for (const ScreenShape& shape : ALL_SCREENS)
            ways.emplace_back(shape, windowKeepsFrame);
    }
    return ways;
}

TEST_F(DamageTest, SmallChangesRedrawLittleAndLeaveTheSameFrameAsAFullRedraw)
{
    for (const auto& [shape, windowKeepsFrame] : allWays()) {
        // The screen has to be set before the scene is built, for the nodes below are placed by
        // safeArea().
        open(shape, windowKeepsFrame);
        const std::string name = std::string(shape.name) + (windowKeepsFrame ? " in the window" : "");
        Scene& scene = run(make<Scene>());
        scene.add<Sprite>("Hall/ui/main/bg_hall.png").setPosition(safeArea().centre());
        auto& board = scene.add<NineSlice>(SHEET, Rect{52, 48, 4, 4});
        board.setSize({500, 600}).setPosition(safeArea().centre());
        Sprite& arrow = scene.add<Sprite>(COIN);
        arrow.setPosition(safeArea().centre() + Vec2{0, 100});
        Label& countdown = scene.add<Label>("15", 40);
        countdown.setPosition(safeArea().centre() - Vec2{0, 200});
        auto& ring = scene.add<RadialProgress>(DISC);
        ring.setPosition(safeArea().centre() + Vec2{150, -150});
        Node& mirrored = scene.add<Node>().setScaleX(-1).setPosition(safeArea().centre() - Vec2{0, 100});
        Label& arabic = mirrored.add<Label>("مستخدم", 40);
        // The parent's scale of -1 and this one cancel out, so the text reads the right way round
        // though it hangs in a mirrored node.
        arabic.setScaleX(-1);

        // There is no earlier frame to build on, so this one may not be small.
        EXPECT_FALSE(drawAndCompare(name + ", first frame").isSmall());
        struct Change {
            const char* what;
            std::function<void()> make;
        };
        // The changes run in this order and build on one another: the arrow has already faded to
        // 128 when it hides and shows. They hold references to this round's nodes, so the list may
        // not outlive the round.
        const std::vector<Change> changes{
            {"the arrow bobs",
             [&] {
                 arrow.setPosition(arrow.position() + Vec2{0, 3});
             }},
            {"the arrow bobs again",
             [&] {
                 // Moving by fractions can leave edges between two pixels, so the damage has to
                 // reach the pixels that are partly covered too.
                 arrow.setPosition(arrow.position() + Vec2{0.4F, -1.7F});
             }},
            {"the countdown's text", [&] { countdown.setText("14"); }},
            {"the ring runs", [&] { ring.setPercentage(37); }},
            {"the ring runs on", [&] { ring.setPercentage(38.5F); }},
            {"the mirrored text", [&] { arabic.setText("لاعب"); }},
            {"the arrow fades", [&] { arrow.setOpacity(128); }},
            {"the arrow and the ring at once",
             [&] {
                 // Two changes in separate places have to stay small together; one box drawn
                 // around distant changes would take in what lies between them.
                 arrow.setPosition(arrow.position() - Vec2{0, 2});
                 ring.setPercentage(60);
             }},
            {"the arrow hides", [&] { arrow.setVisible(false); }},
            {"the arrow shows", [&] { arrow.setVisible(true); }},
        };
        for (const Change& change : changes) {
            change.make();
            const Frame frame = stepAndCompare(name + ", " + change.what);
            EXPECT_TRUE(frame.isSmall()) << name << ", " << change.what << ": " << frame.pixelsRedrawn;
        }
        EXPECT_EQ(stepAndCompare("nothing changes").pixelsRedrawn, 0);
        // The stage stays as it was, so the full redraw below can come from nothing but the
        // forgotten frame.
        renderer_->forgetFrame();
        const Frame lost = stepAndCompare(name + ", the window has lost its content");
        EXPECT_EQ(lost.pixelsRedrawn, lost.pixels);
    }
}

TEST_F(DamageTest, PanelsScrollingAndSceneChangesLeaveTheSameFrameAsAFullRedraw)
{
    for (const auto& [shape, windowKeepsFrame] : allWays()) {
        open(shape, windowKeepsFrame);
        const std::string name = std::string(shape.name) + (windowKeepsFrame ? " in the window" : "");
        Scene& scene = run(make<Scene>());
        scene.add<ColorLayer>(Color{40, 20, 90});
        auto& list = scene.add<ListView>(Size{500, 500});
        list.setPosition(safeArea().origin() + Vec2{100, 300});
        // Twelve rows of 80 come to 960, more than the list's height of 500, so there is something
        // to scroll.
        for (int index = 0; index < 12; ++index) {
            auto* row = make<Button>("Common/ui/card.png");
            row->setSize({460, 80});
            row->add<Label>("Row " + std::to_string(index), 30).setPosition({230, 40});
            list.addItem(row);
        }
        auto& clipped = scene.add<ClippingNode>(DISC, 0.5F);
        clipped.setPosition(safeArea().centre() + Vec2{200, 300});
        Node& spinner = clipped.add<ColorLayer>(Color{200, 40, 40}).setSize({60, 200});
        drawAndCompare(name + ", first frame");

        // A drag scrolls the list a little in every frame.
        const Vec2 finger = list.worldBounds().centre();
        stage().touchBegan(finger);
        for (int frame = 1; frame <= 4; ++frame) {
            // Each move is measured from where the finger came down, not from the move before:
            // 9.5, 19, 28.5 and 38 up, with the release at 40.
            stage().touchMoved(finger + Vec2{0, 9.5F * static_cast<float>(frame)});
            stepAndCompare(name + ", scrolling " + std::to_string(frame));
        }
        stage().touchEnded(finger + Vec2{0, 40});
        for (int frame = 0; frame < 2; ++frame)
            stepAndCompare(name + ", the list glides " + std::to_string(frame));
        // Time runs on here without this renderer drawing, so the next comparison has to bridge
        // many steps at once and not just one.
        advance(4);
        stepAndCompare(name + ", the list has settled");

        spinner.setRotation(20);
        EXPECT_TRUE(stepAndCompare(name + ", a masked picture turns").isSmall());

        auto& panel = scene.add<NineSlice>(SHEET, Rect{52, 48, 4, 4});
        panel.setSize({400, 300}).setPosition(safeArea().centre());
        stepAndCompare(name + ", a panel opens");
        panel.setPosition(panel.position() + Vec2{0, 40});
        stepAndCompare(name + ", the panel moves");
        // Nothing new is drawn where the panel was; the redraw has to bring back what lay beneath
        // it.
        panel.removeFromParent();
        stepAndCompare(name + ", the panel closes");

        auto* next = make<Scene>();
        next->add<ColorLayer>(Color{10, 90, 30});
        next->add<Sprite>(COIN).setPosition(safeArea().centre());
        // These frames are compared by their pixels alone, since a change of scene may rightly
        // redraw everything.
        stage().replaceScene(next, Transition::fadeTilesToTopRight(0.1F));
        for (int frame = 0; frame < 6; ++frame)
            stepAndCompare(name + ", a transition " + std::to_string(frame));
    }
}

TEST_F(DamageTest, AMarkInTheCornerTellsWhetherTheWindowHasKeptItsFrame)
{
    // The last check counts on this screen being 750 by 1334 pixels.
    open(DESIGN_SCREEN, true);
    auto& ground = show(make<ColorLayer>(Color{40, 20, 90}));
    Sprite& arrow = show(make<Sprite>(COIN));
    arrow.setPosition(visibleCentre());
    drawAndCompare("first frame");

    renderer_->markWindow();
    EXPECT_TRUE(renderer_->findsMark());
    arrow.setPosition(arrow.position() + Vec2{0, 3});
    // The mark was found, so the kept frame is still good and a small redraw is enough. That the
    // pixels match as well shows that this same draw has painted over the mark.
    EXPECT_TRUE(stepAndCompare("the mark has been taken away").isSmall());

    renderer_->markWindow();
    // The ground changes as a whole, so the next frame is drawn over the corner and the mark is
    // gone before it is looked for, as in a window that has lost its content.
    ground.setColor(Color{90, 20, 40});
    stepAndCompare("the frame after it has been drawn over the mark");
    // This is more than a question: once the mark is not found, the next draw is a whole one,
    // though nothing on the stage has changed.
    EXPECT_FALSE(renderer_->findsMark());
    EXPECT_EQ(stepAndCompare("the frame after a mark that was not found").pixelsRedrawn, 750 * 1334);
}

TEST_F(DamageTest, AMovedPictureDamagesWhereItWasAndWhereItIsAndNothingElse)
{
    // The world and the screen have the same size, so a unit is a pixel and the numbers below can
    // be read as either.
    const PixelMapping mapping(Rect{0, 0, 750, 1334}, 750, 1334);
    const auto frameWith = [](Vec2 corner) {
        DrawList list;
        list.reset({0, 0, 750, 1334});
        list.addFill({}, {0, 0, 750, 1334}, Color{20, 20, 20});
        list.addFill(Affine::translation(corner), {0, 0, 40, 60}, Color{200, 0, 0});
        // Unchanged, but recorded after the fill that moves: it would show up as damage if the
        // comparison took everything after the first difference as new.
        list.addFill({}, {600, 1200, 50, 50}, Color{0, 0, 200});
        return list;
    };
    const DrawList last = frameWith({100, 100});

    EXPECT_TRUE(damageBetween(last, frameWith({100, 100}), mapping).isEmpty());

    const DamageRegion near = damageBetween(last, frameWith({100, 103}), mapping);
    // The old place spans 100 to 160 in height and the new one 103 to 163. They overlap, so one
    // box holds both.
    ASSERT_EQ(near.boxes().size(), 1U);
    const PixelBox box = near.boxes()[0];
    EXPECT_LE(box.left, 100);
    EXPECT_LE(box.bottom, 100);
    EXPECT_GE(box.right, 140);
    EXPECT_GE(box.top, 163);
    // Exactly 40 by 63 pixels are touched, 2520 in all; the limit of 3750 leaves room for a narrow
    // margin.
    EXPECT_LT(near.area(), 50 * 75);

    const DamageRegion far = damageBetween(last, frameWith({500, 900}), mapping);
    EXPECT_EQ(far.boxes().size(), 2U) << "two boxes far apart stay apart";
    // Two boxes of 40 by 60 make 4800, within the limit of 7000, while one box around both places
    // would be 440 by 860, or 378,400.
    EXPECT_LT(far.area(), 2 * 50 * 70);
}

TEST_F(DamageTest, AChangeOfColourOrMaskDamagesTheShapeAndThePixelThatRoundingMayReachAround)
{
    const PixelMapping mapping(Rect{0, 0, 750, 1334}, 750, 1334);
    // Shared by all the lists, so that the threshold, and not the texture, is what differs between
    // two masks.
    const TextureRef mask = std::make_shared<Texture>(Bitmap::blank(8, 8));
    const Rect shape{100, 100, 40, 60};
    struct Look {
        Color color;
        float maskThreshold = -1; // none
    };
    const auto frameWith = [&](Look look) {
        DrawList list;
        list.reset({0, 0, 750, 1334});
        list.addFill({}, {0, 0, 750, 1334}, Color{20, 20, 20});
        // A threshold of 0 is still a mask; the default of -1 is what leaves it out.
        if (look.maskThreshold >= 0)
            list.pushMask(mask, {}, shape, look.maskThreshold);
        list.addFill({}, shape, look.color);
        list.pop();
        return list;
    };
    const struct {
        const char* name;
        Look before;
        Look after;
    } cases[] = {
        {"another colour", {Color{200, 0, 0}}, {Color{0, 200, 0}}},
        {"another mask", {Color{200, 0, 0}, 0.2F}, {Color{200, 0, 0}, 0.7F}},
        {"a mask taken off", {Color{200, 0, 0}, 0.2F}, {Color{200, 0, 0}}},
    };
    for (const auto& each : cases) {
        const DamageRegion damage = damageBetween(frameWith(each.before), frameWith(each.after), mapping);
        ASSERT_EQ(damage.boxes().size(), 1U) << each.name;
        // The shape covers 100 to 140 across and 100 to 160 up; a pixel more on each side gives
        // 99, 99, 141 and 161.
        EXPECT_EQ(damage.boxes()[0], (PixelBox{99, 99, 141, 161})) << each.name;
    }
}

TEST_F(DamageTest, AChangeOfScreenOrClearingDamagesTheWholeFrame)
{
    const PixelMapping mapping(Rect{0, 0, 750, 1334}, 750, 1334);
    DrawList cleared;
    cleared.reset({0, 0, 750, 1334});
    cleared.addFill({}, {10, 10, 40, 40}, Color{200, 0, 0});
    DrawList covered = cleared;
    // A fill over the full view makes the pixels around the small square change too, and so the
    // whole frame.
    covered.addFill({}, {0, 0, 750, 1334}, Color{20, 20, 20});
    covered.addFill({}, {10, 10, 40, 40}, Color{200, 0, 0});
    DrawList shifted;
    // The fill is the same as in `cleared`, but the view starts 10 units further up, so equal
    // fills alone may not pass for an equal frame.
    shifted.reset({0, 10, 750, 1334});
    shifted.addFill({}, {10, 10, 40, 40}, Color{200, 0, 0});

    for (const DrawList* next : {&covered, &shifted})
        EXPECT_EQ(damageBetween(cleared, *next, mapping).area(), 750 * 1334);
}

TEST_F(DamageTest, TheAreaOfTrianglesIsCountedInPixelsWhereverTheyLie)
{
    // A point is two pixels wide on this screen.
    const PixelMapping mapping(Rect{0, 0, 375, 667}, 750, 1334);
    const auto quad = [](const Affine& toWorld) {
        DrawList list;
        list.reset({-1000, -1000, 3000, 3000});
        list.addFill(toWorld, {0, 0, 40, 60}, Color{200, 0, 0});
        return list.vertices();
    };
    // A quad of 2400 square units, at two pixels a unit both ways, comes to 9600 pixels.
    EXPECT_DOUBLE_EQ(mapping.areaOf(quad({})), 4 * 40 * 60);
    // The same 9600 is expected though a part lies outside, so the area is not cut at the frame's
    // edge. The tolerance takes up the rounding of the rotation.
    EXPECT_NEAR(mapping.areaOf(quad(Affine::translation({300, 600}) * Affine::rotation(30))), 4 * 40 * 60,
                0.1)
        << "turned, and partly off the frame";
}

TEST_F(DamageTest, ManyScatteredChangesAreMergedIntoAFewBoxes)
{
    DamageRegion region;
    for (int index = 0; index < 40; ++index) {
        // Places scattered by a fixed rule, so that the second loop finds them again: index 5
        // gives x 685 and y 255, for 1555 wraps round at 1300.
        const int x = (index * 137) % 700;
        const int y = (index * 311) % 1300;
        region.add({x, y, x + 10, y + 10});
    }
    EXPECT_LE(region.boxes().size(), DamageRegion::mostBoxes);
    for (int index = 0; index < 40; ++index) {
        const int x = (index * 137) % 700;
        const int y = (index * 311) % 1300;
        // Merging may make boxes larger but may not lose what was added, so a pixel from the
        // middle of each added box has to lie wholly in one of those left.
        const PixelBox pixel{x + 5, y + 5, x + 6, y + 6};
        EXPECT_TRUE(std::ranges::any_of(region.boxes(), [&](const PixelBox& box) {
            return box.intersection(pixel) == pixel;
        })) << index;
    }
}

} // namespace
