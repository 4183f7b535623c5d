/*
 * Drives buttons, images, check boxes, radio buttons, sliders and loading bars with simulated
 * touches, then checks what they report and, in snapshots, what they show. The fixture's helper
 * puts a control in one fixed spot and adds its clicks to a counter shared by the whole test. A
 * test therefore runs through several taps and looks at the total, and controls placed one after
 * another lie on top of each other unless moved.
 */
#include "support/StageTest.h"
#include "ui/Button.h"
#include "ui/RadioGroup.h"
#include "ui/Slider.h"
#include "ui/Text.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Vec2 MIDDLE{375, 667};
constexpr const char* GREEN = "Common/ui/button_green.png";
constexpr const char* BOX = "Common/ui/check_box.png";
constexpr const char* MARK = "Common/ui/check_mark.png";

class ControlsTest : public StageTest {
protected:
    // Works for controls that have `setPosition` and `onClick`. A test that sets its own click
    // handler replaces the counting.
    template <class T, class... Args>
    T& place(Args&&... args)
    {
        T& control = show(make<T>(std::forward<Args>(args)...));
        control.setPosition(MIDDLE);
        control.onClick([this] { ++clicks; });
        return control;
    }

    static Color shownAt(Vec2 world)
    {
        // World heights grow upwards and the rows of a snapshot downwards, so the height is
        // flipped.
        return snapshot().at(static_cast<int>(world.x), static_cast<int>(visibleSize().height - world.y));
    }

    int clicks = 0;
};

TEST_F(ControlsTest, ATapBeginsAndEndsInTheTouchAreaEvenWhenMirrored)
{
    Button& button = place<Button>(GREEN);
    // The button reaches 30 to each side and 20 up and down, so a tap 40 above misses and one 28
    // aside hits.
    button.setSize({60, 40}).setScaleX(-1);

    tapAt(MIDDLE + Vec2{0, 40});
    // One drag starts inside and ends outside, the other the reverse; neither is a click.
    drag(MIDDLE, MIDDLE + Vec2{100, 0});
    drag(MIDDLE + Vec2{100, 0}, MIDDLE);
    EXPECT_EQ(clicks, 0);

    tapAt(MIDDLE + Vec2{28, 0});
    // The touch area now reaches 44 upwards, so the tap 40 above, which missed before, counts.
    button.setTouchSize({88, 88});
    tapAt(MIDDLE + Vec2{0, 40});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonPutOutOfUseUnderTheFingerIsNotClicked)
{
    const std::function<void(Button&)> deeds[] = {
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.setTouchEnabled(false); },
        [](Button& button) { button.setVisible(false); },
        [](Button& button) { button.removeFromParent(); },
    };
    for (const auto& deed : deeds) {
        Button& button = place<Button>(GREEN).withPressZoom();
        stage().touchBegan(MIDDLE);
        deed(button);
        stage().touchEnded(MIDDLE);
        EXPECT_FALSE(button.isPressed());
        // This tap also falls on the buttons left by earlier turns, which must stay out of use.
        tapAt(MIDDLE);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, OnlyTheTopControlIsTappedUnlessItLetsTouchesThrough)
{
    place<Text>("Terms of service", 30.0F);
    Button& cover = show(make<Button>(GREEN));
    cover.setPosition(MIDDLE);
    show(make<ImageView>(GREEN)).setPosition(MIDDLE); // with no handler, it is only a picture

    // The cover keeps the tap from the text although it has no handler itself, while the picture
    // above it lets the tap by.
    tapAt(MIDDLE);
    EXPECT_EQ(clicks, 0);

    cover.setSwallowsTouches(false);
    // The handler removes the button that is being clicked, and the same tap must still reach the
    // text beneath, which makes the one click.
    cover.onClick([&] { cover.removeFromParent(); });
    tapAt(MIDDLE);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(all<Button>(), testing::IsEmpty());
}

TEST_F(ControlsTest, AButtonWithOnePictureStillLooksPressedAndDisabled)
{
    Button& button = place<Button>(GREEN).withPressZoom();
    button.setSlice({34, 28, 34, 32}).setSize({400, 100});
    // A width of 400 reaches 200 from the middle, so this point shows the ground until the zoom
    // makes the picture larger.
    const Vec2 justOutside = MIDDLE + Vec2{204, 0};
    const Color resting = shownAt(MIDDLE);
    const Color ground = shownAt(justOutside);

    stage().touchBegan(MIDDLE);
    advance(0.2F);
    EXPECT_LT(shownAt(MIDDLE).g, resting.g - 15);
    EXPECT_NE(shownAt(justOutside), ground);
    // The zoom applies to the picture alone; the scale that the owner sets is untouched.
    EXPECT_EQ(button.scale(), (Vec2{1, 1}));

    stage().touchEnded(MIDDLE);
    advance(0.2F);
    EXPECT_EQ(shownAt(MIDDLE), resting);
    EXPECT_EQ(shownAt(justOutside), ground);

    button.setEnabled(false);
    // Nearly equal red and green mean that the green picture is shown in grey, until a disabled
    // picture is given.
    EXPECT_NEAR(shownAt(MIDDLE).r, shownAt(MIDDLE).g, 1);
    button.setDisabledPicture("Common/ui/button_red.png");
    EXPECT_GT(shownAt(MIDDLE).r, shownAt(MIDDLE).g + 50);
}

TEST_F(ControlsTest, AButtonWithoutPicturesIsAsLargeAsItsTitle)
{
    place<Button>().setTitle("Start").setTitleFontSize(50);

    tapAt(MIDDLE + Vec2{40, 20});
    tapAt(MIDDLE + Vec2{120, 0});

    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(shownTexts(), ElementsAre("Start"));
}

TEST_F(ControlsTest, AnImageFollowsItsPictureUntilItIsSized)
{
    ImageView& image = place<ImageView>(BOX);
    image.setFile(GREEN);
    EXPECT_EQ(image.size(), Picture::load(GREEN).size());

    image.setSize({300, 20});
    image.setFile(BOX);
    EXPECT_THAT(faultsOf([&] { EXPECT_FALSE(image.setFile("missing.png")); }), testing::SizeIs(1));
    EXPECT_EQ(image.size(), (Size{300, 20}));
    EXPECT_EQ(image.picture().path(), BOX);
}

TEST_F(ControlsTest, ACheckBoxReportsTapsButNotWhatItsOwnerSets)
{
    std::vector<bool> changes;
    place<CheckBox>(BOX, MARK)
        .onChange([&](bool selected) { changes.push_back(selected); })
        .setSelected(true);

    tapAt(MIDDLE);
    tapAt(MIDDLE);

    // It starts out selected by its owner without a report, so the first tap turns it off and the
    // second on.
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ControlsTest, ExactlyOneRadioButtonIsSelected)
{
    RadioGroup& group = show(make<RadioGroup>());
    RadioButton& first = place<RadioButton>(BOX, MARK);
    RadioButton& second = place<RadioButton>(BOX, MARK);
    // Both buttons were placed in the same spot, where the upper one would take the taps meant for
    // the other.
    second.setX(500);
    group.addButton(first);
    group.addButton(second);
    std::vector<int> selections;
    group.onSelect([&](int index) { selections.push_back(index); });
    EXPECT_TRUE(first.isSelected());

    tap(second);
    tap(second);

    EXPECT_FALSE(first.isSelected());
    EXPECT_TRUE(second.isSelected());
    // Tapping the selected button again still clicks but selects nothing new: two clicks, one
    // report.
    EXPECT_THAT(selections, ElementsAre(1));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerOnlyIfItsOwnerListens)
{
    Slider& slider = place<Slider>();
    slider.setSize({200, 40}).setScaleX(-1);
    slider.setPercent(20);
    drag(MIDDLE, MIDDLE - Vec2{300, 0});
    EXPECT_EQ(slider.percent(), 20);

    float reported = -1;
    slider.onChange([&](float percent) { reported = percent; });
    drag(MIDDLE, MIDDLE + Vec2{50, 0});
    // Mirrored, the slider of 200 has its zero at the right end, 100 from the middle. A finger 50
    // right of the middle is 50 from zero, a quarter of the way.
    EXPECT_FLOAT_EQ(reported, 25);
    drag(MIDDLE, MIDDLE - Vec2{300, 0});
    // The finger goes 200 past the full end, and the value stops at 100.
    EXPECT_EQ(reported, 100);
}

TEST_F(ControlsTest, ALoadingBarFillsFromTheLeft)
{
    LoadingBar& bar = place<LoadingBar>("Common/ui/progress_bar.png");
    bar.setSize({400, 20});
    const Color ground = shownAt({10, 10});

    for (const Insets slice : {Insets{}, Insets{10, 9, 10, 9}}) {
        bar.setSlice(slice);
        bar.setPercent(50);
        // Half of 400 ends exactly at the middle, so a point 20 to the left is covered and one 5
        // to the right is not.
        EXPECT_NE(shownAt(MIDDLE - Vec2{20, 0}), ground);
        EXPECT_EQ(shownAt(MIDDLE + Vec2{5, 0}), ground);
    }
    // A value that is not a number compares false with both limits, so a plain clamp would let it
    // through.
    bar.setPercent(std::nanf(""));
    EXPECT_EQ(bar.percent(), 0);
}

} // namespace
