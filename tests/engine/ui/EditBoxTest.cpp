/*
 * Taps and types into an edit box and checks its text, its caret and what its delegate hears. The
 * fixture is the delegate: it records each change as it arrives, then sets the text again without
 * any `#` from inside the callback. Typed text therefore goes through this filter in every test
 * that types.
 */
#include "ui/EditBox.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class EditBoxTest : public StageTest, public EditBoxDelegate {
protected:
    EditBoxTest()
    {
        box.setDelegate(this).setPlaceholder("Your name").setName("box").setPosition({375, 667});
    }

    void editBoxTextChanged(EditBox& changed, const std::string& text) override
    {
        heard.push_back(text);
        std::string kept = text;
        std::erase(kept, '#');
        changed.setText(kept);
    }
    void editBoxReturn(EditBox&) override { heard.push_back("return"); }

    /// The first and last column of the screen in which something is drawn across the box.
    static std::pair<int, int> inkedColumns()
    {
        // The corner pixel stands for the ground. If nothing is drawn, the first column is the
        // width and the last is 0.
        const Snapshot shot = snapshot();
        std::pair columns{shot.width(), 0};
        for (int x = 0; x < shot.width(); ++x) {
            for (int y = 640; y < 700; ++y) {
                if (shot.at(x, y) != shot.at(0, 0))
                    columns = {std::min(columns.first, x), x};
            }
        }
        return columns;
    }

    EditBox& box = show(make<EditBox>(Size{300, 40}));
    std::vector<std::string> heard;
};

TEST_F(EditBoxTest, TypingCountsBetweenATapAndEnterOrATouchElsewhere)
{
    type("ignored");
    EXPECT_EQ(textOf("box"), "Your name");

    tap(box);
    type("Al");
    press(Key::Enter);
    type("ignored");
    tap(box);
    // A tap on a box that already has the keyboard must not end the entry, so the next letter
    // joins the same text.
    tap(box);
    type("i");
    tapAt({10, 10});
    type("ignored");

    EXPECT_THAT(heard, ElementsAre("Al", "return", "Ali", "return"));
}

TEST_F(EditBoxTest, TheCaretAndTheLimitGoByCharacters)
{
    box.setMaxLength(4);
    tap(box);
    type("aé棋🎲z");
    // Four characters fit although they take ten bytes, and the `z` is cut off.
    EXPECT_EQ(box.text(), "aé棋🎲");

    press(Key::Left);
    press(Key::Backspace);
    type("xy");
    press(Key::Home);
    press(Key::Backspace);
    press(Key::Delete);
    press(Key::End);
    type("!");
    // Left and Backspace take out the third character, and the limit leaves room for `x` but not
    // `y`. At the start Backspace does nothing and Delete removes the `a`, which makes room for
    // the last character.
    EXPECT_EQ(box.text(), "éx🎲!");
}

TEST_F(EditBoxTest, TheArrowKeysFollowArabicFromRightToLeft)
{
    tap(box);
    type("سلم");
    // In text that runs from right to left, Right steps back towards the start, so the letter goes
    // in before the last one.
    press(Key::Right);
    type("ا");
    EXPECT_EQ(box.text(), "سلام");
}

TEST_F(EditBoxTest, WhatIsPastedBecomesOneValidLine)
{
    tap(box);
    type("one\r\ntwo\x01\xFF\n");
    // The line break in the middle becomes one space, the control character and the final break
    // vanish, and the stray byte is replaced.
    EXPECT_EQ(box.text(), "one two\uFFFD");
}

TEST_F(EditBoxTest, AFilterLeavesTheCaretWhereItWas)
{
    tap(box);
    type("14");
    press(Key::Left);
    // The text is briefly `1#2#4` and is cut to `124` by the filter. The caret has to end up after
    // the 2 for the 3 to land in order.
    type("#2#");
    type("3");
    EXPECT_EQ(box.text(), "1234");
}

TEST_F(EditBoxTest, AMaskedBoxShowsDotsAndATapPlacesTheCaretEvenWhenMirrored)
{
    box.setMasked(true).setText("sécret").setScaleX(-1);
    EXPECT_EQ(textOf("box"), "••••••");

    // The box spans 225 to 525, so the taps fall close to its ends. The left end is still the
    // start of the text despite the mirroring.
    tapAt({226, 667});
    type("<");
    tapAt({520, 667});
    type(">");
    EXPECT_EQ(box.text(), "<sécret>");
}

TEST_F(EditBoxTest, LongTextStaysInsideTheBoxAndFillsIt)
{
    tap(box);
    for (const std::string& text :
         {std::string(80, 'W'), std::string("مرحبا بكم في لعبة لودو والدومينو مع الأصدقاء"),
          std::string(64 * 1024, 'm')}) {
        box.setText("");
        type(text);
        const auto [first, last] = inkedColumns();
        // The edges lie at 225 and 525, so the ink has to come close to both without crossing
        // them.
        EXPECT_NEAR(first, 229, 4) << text.substr(0, 10);
        EXPECT_NEAR(last, 520, 4) << text.substr(0, 10);
    }
}

TEST_F(EditBoxTest, ABoxThatIsDisabledOrRemovedGivesUpTheKeyboard)
{
    tap(box);
    type("kept");
    box.setEnabled(false);
    tap(box);
    type("ignored");
    EXPECT_EQ(box.text(), "kept");

    box.setEnabled(true);
    tap(box);
    box.removeFromParent();
    step();
    EXPECT_EQ(stage().keyboard().focused(), nullptr);
}

} // namespace
