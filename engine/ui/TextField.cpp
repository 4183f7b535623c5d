/*
 * Shows the text of a buffer as one line, or as dots, and edits it through the stage's keyboard.
 * Keystrokes change the buffer, and updateLine then copies it to line_, whose layout places the
 * caret and finds the character under a tap. Places in both are byte offsets, which differ while
 * the text is masked. The running blink routine is also what marks the field as being edited.
 * Drawing settles the slide, and a tap is read with that same slide and flip.
 */
#include "ui/TextField.h"

#include "scene/Stage.h"
#include "text/Utf8.h"

namespace engine {
namespace {

constexpr float FONT_SIZE = 26;
constexpr float FINGERTIP = 88;
constexpr float CARET_WIDTH = 2;
constexpr float BLINK_SECONDS = 0.5F;
constexpr float PLACEHOLDER_OPACITY = 0.68F;
constexpr std::string_view MASK_DOT = "\u2022";

std::string dots(std::size_t count)
{
    std::string text;
    while (count-- > 0)
        text += MASK_DOT;
    return text;
}

float shareLeftOf(TextAlign align)
{
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5F : 1;
}

} // namespace

TextField::TextField(Size size)
{
    setTouchEnabled(true);
    setTouchSize({0, FINGERTIP});
    setSize(size);
    setStyle({.fontSize = FONT_SIZE});
}

TextField::~TextField()
{
    if (isEditing())
        stage().keyboard().release(*this);
}

TextField& TextField::setText(std::string_view text)
{
    buffer_.setText(text);
    updateLine();
    return *this;
}

TextField& TextField::setMaxLength(std::size_t characters)
{
    buffer_.setMaxLength(characters);
    return *this;
}

TextField& TextField::setMasked(bool masked)
{
    isMasked_ = masked;
    updateLine();
    return *this;
}

TextField& TextField::setStyle(const TextStyle& style)
{
    // A copy, since onSizeChanged passes in the line's own style.
    TextStyle oneLine = style;
    oneLine.wrapWidth = oneLine.fitWidth = 0;
    line_.setStyle(oneLine);
    // The line may run past the box and slide, while the placeholder is given the box's width,
    // less the caret's, to fit.
    oneLine.fitWidth = size().width - CARET_WIDTH;
    placeholder_.setStyle(oneLine);
    return *this;
}

TextField& TextField::setFontName(std::string name)
{
    TextStyle changed = style();
    changed.fontName = std::move(name);
    return setStyle(changed);
}

TextField& TextField::setPlaceholder(std::string placeholder)
{
    placeholder_.setText(std::move(placeholder));
    return *this;
}

void TextField::onExit()
{
    Widget::onExit();
    stage().keyboard().release(*this);
}

void TextField::onEnabledChanged()
{
    if (isEditing())
        stage().keyboard().focus(nullptr);
}

void TextField::onTap(Vec2 world)
{
    if (const auto fromWorld = readable(toWorldTransform()).inverse()) {
        const float x = fromWorld->apply(world).x - cornerOf(line_).x;
        const std::size_t index = line_.layout().indexAt({x, line_.size().height / 2});
        // A dot takes three bytes, so index 6 among the dots means two characters, and the caret
        // goes after the first two of the real text, however many bytes they take.
        buffer_.setCaret(isMasked_ ? utf8::firstCharacters(text(), index / MASK_DOT.size()).size() : index);
    }
    openKeyboard();
}

void TextField::openKeyboard()
{
    stage().keyboard().focus(this);
    restartBlinking();
}

void TextField::onTextInput(std::string_view text)
{
    afterKeystroke(buffer_.insert(text));
}

void TextField::onKey(Key key)
{
    // Returns before afterKeystroke, which would start the blinking again and so make the field
    // count as being edited.
    if (key == Key::Enter || key == Key::Escape)
        return stage().keyboard().focus(nullptr);
    // The buffer knows only the order of the text, so the arrows are swapped where that runs from
    // right to left.
    if ((key == Key::Left || key == Key::Right) && readsRightToLeft())
        key = key == Key::Left ? Key::Right : Key::Left;
    afterKeystroke(buffer_.press(key));
}

void TextField::onFocusLost()
{
    // Stopped first, so that isEditing is already false in onEditingEnded.
    blinking_.stop();
    onEditingEnded();
}

void TextField::afterKeystroke(bool changedText)
{
    restartBlinking();
    if (!changedText)
        return;
    updateLine();
    onEdited();
}

void TextField::restartBlinking()
{
    isCaretLit_ = true;
    blinking_.stop();
    blinking_ = every(BLINK_SECONDS, [this] { isCaretLit_ = !isCaretLit_; });
}

void TextField::updateLine()
{
    line_.setText(isMasked_ ? dots(utf8::length(text())) : text());
}

bool TextField::readsRightToLeft() const
{
    // An empty line has both carets in one place and counts as left to right.
    return line_.layout().caretRect(0).x > line_.layout().caretRect(line_.text().size()).x;
}

Rect TextField::caretRect() const
{
    const std::size_t index = isEditing() ? buffer_.caret() : 0;
    Rect caret = line_.layout().caretRect(
        isMasked_ ? utf8::length(std::string_view(text()).substr(0, index)) * MASK_DOT.size() : index);
    caret.width = CARET_WIDTH;
    return caret;
}

Vec2 TextField::cornerOf(const TextBlock& block) const
{
    // In a box of 100, a block of 58 leaves 40 spare, and centred it starts at 20. A block too
    // long for the box starts at minus the slide.
    const float spare = size().width - CARET_WIDTH - block.size().width;
    return {spare < 0 ? -slide_ : spare * shareLeftOf(style().align),
            (size().height - block.size().height) / 2};
}

void TextField::slideToCaret()
{
    const Rect caret = caretRect();
    const float overflow = line_.size().width + CARET_WIDTH - size().width;
    // Slides no further than the caret needs: with a box of 100 and a line of 180, a caret at 150
    // takes the slide from 0 to 52, and one back at 30 takes it to 30.
    slide_ = std::min(std::max(slide_, caret.right() - size().width), caret.x);
    // The line may have become shorter, so the slide is held to what still overflows, and to 0
    // when nothing does.
    slide_ = std::max(0.0F, std::min(slide_, overflow));
}

Affine TextField::readable(const Affine& toWorld) const
{
    // Flips x within the box, where 10 becomes 90 in a width of 100. This undoes the mirroring and
    // leaves the box in its place.
    return toWorld.isMirrored() ? toWorld * Affine::translation({size().width, 0}) * Affine::scaling({-1, 1})
                                : toWorld;
}

void TextField::draw(DrawList& list, const DrawState& state)
{
    slideToCaret();
    const Affine boxToWorld = readable(state.toWorld);
    const Affine lineToWorld = boxToWorld * Affine::translation(cornerOf(line_));

    // Only the sides cut: letters may be taller than a tight box.
    const float overhang = line_.size().height;
    list.pushClip(boxToWorld.bounds({0, -overhang, size().width, size().height + 2 * overhang}));
    if (text().empty())
        placeholder_.draw(list, boxToWorld * Affine::translation(cornerOf(placeholder_)),
                          tint(state).faded(PLACEHOLDER_OPACITY));
    line_.draw(list, lineToWorld, tint(state));
    if (isEditing() && isCaretLit_)
        list.addFill(lineToWorld, caretRect(), style().color.faded(state.opacity));
    list.pop();
}

} // namespace engine
