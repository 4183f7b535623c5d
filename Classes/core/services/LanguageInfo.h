#pragma once

#include "core/Engine.h"

/// The display language, and what turns a layout written in English into its Arabic form.
/// The setting is read at every call, so a change holds for whatever is built next.
class LanguageInfo {
public:
    enum class Language { English = 0, Arabic = 1 };

    /// Tags that layouts put on nodes: a text and any other node to be flipped back inside a mirrored
    /// container, and a text to be translated where it stands.
    static constexpr int FLIPPED_TEXT_TAG = 10086;
    static constexpr int FLIPPED_NODE_TAG = 10087;
    static constexpr int TRANSLATED_TEXT_TAG = 10088;

    static LanguageInfo* getInstance() { return lazyService(m_instance); }

    /// Any stored value but English's counts as Arabic.
    Language getLanguage() const;
    bool isArabic() const { return getLanguage() == Language::Arabic; }
    /// Writes the choice to disk at once.
    void setLanguage(Language language);

    /// The text under `key` in the language's table, or the empty text. The key of a layout's text
    /// is that text in English.
    std::string getStringByKey(std::string_view key) const;

    // These do nothing in English.

    void setTitleString(Label& text) const;
    void setTitleByKeyString(Label& text, std::string_view key) const;
    void setEditBoxTipString(TextField& box, std::string_view key) const;
    void setButtonTextString(Button& button, std::string_view key) const;
    /// Translates every text and placeholder at or below `root` that the table knows, and mirrors
    /// nothing. Call it before players' names and other data are filled in.
    void translateScreen(Node& root) const;
    /// Translates a panel's sheet in that way, and then mirrors where its children lie.
    void adaptSheet(Node& sheet) const;

    // These act in any language, on the container's direct children.

    /// Flips those tagged FLIPPED_TEXT_TAG or FLIPPED_NODE_TAG, and translates the former.
    void setTitleStringAndScale(Node& container) const;
    /// Translates those tagged TRANSLATED_TEXT_TAG.
    void setTitleChangeLanguage(Node& container) const;
    /// Those tagged FLIPPED_TEXT_TAG.
    std::vector<Node*> getLanguageParent(const Node& container) const;
    void setNodeScaleX(const std::vector<Node*>& nodes) const;
    /// Mirrors where the children lie, and leaves each of them reading the right way round.
    void setNodeChangeDirection(Node& container) const;

private:
    void translate(Label& text, std::string_view key) const;
    void translateTagged(const Node& container, int tag) const;

    static inline LanguageInfo* m_instance = nullptr;
};
