#pragma once

#include "scene/TextBlock.h"
#include "ui/EditBuffer.h"
#include "ui/Widget.h"

namespace engine {

/// One line to type into, with no background of its own. A tap begins editing; Enter, Escape or a
/// touch elsewhere ends it. Long text slides within the box, and is never drawn mirrored.
class TextField : public Widget, private KeyboardClient {
public:
    explicit TextField(Size size = {});
    ~TextField() override;

    const std::string& text() const { return buffer_.text(); }
    /// Tells nobody, and is not cut to the limit.
    TextField& setText(std::string_view text);
    /// How many characters can be typed; 0 is no limit.
    TextField& setMaxLength(std::size_t characters);
    /// Shows a dot for each character.
    TextField& setMasked(bool masked);

    /// The font, colour and alignment, which the placeholder shares in a paler shade.
    const TextStyle& style() const { return line_.style(); }
    TextField& setStyle(const TextStyle& style);
    TextField& setFontName(std::string name);

    /// Shown while the text is empty.
    const std::string& placeholder() const { return placeholder_.text(); }
    TextField& setPlaceholder(std::string placeholder);

    /// What the player sees: the text, its dots or the placeholder.
    const std::string& shownText() const { return text().empty() ? placeholder() : line_.text(); }
    /// Begins editing, as a tap does.
    void openKeyboard();
    bool isEditing() const { return blinking_.isRunning(); }

protected:
    /// The player has changed the text.
    virtual void onEdited() {}
    virtual void onEditingEnded() {}

    void onExit() override;
    void onSizeChanged() override { setStyle(style()); }
    void onEnabledChanged() override;
    void onTap(Vec2 world) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void onTextInput(std::string_view text) override;
    void onKey(Key key) override;
    void onFocusLost() override;
    bool keepsFocusAt(Vec2 world) const override { return touchAreaCovers(world); }

    void afterKeystroke(bool changedText);
    void restartBlinking();
    void updateLine();
    bool readsRightToLeft() const;
    /// The caret in the line's own space; while not editing, the start of the line.
    Rect caretRect() const;
    /// Where a block of text has its lower-left corner, once aligned and slid.
    Vec2 cornerOf(const TextBlock& block) const;
    void slideToCaret();
    /// `toWorld`, flipped about the box's middle if it would mirror the text.
    Affine readable(const Affine& toWorld) const;

    EditBuffer buffer_;
    TextBlock line_;
    TextBlock placeholder_;
    bool isMasked_ = false;
    /// How much of a long line lies hidden to the left of the box.
    float slide_ = 0;
    bool isCaretLit_ = false;
    Routine blinking_;
};

} // namespace engine
