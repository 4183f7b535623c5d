/*
 * Checks translation by key, over a whole screen and by mirroring, and then the tables behind it.
 * The English text is itself the key, and the stored number selects the language. A text without
 * an entry stays as it is on a screen, whereas getStringByKey answers with an empty string.
 */
#include "core/services/LanguageInfo.h"

#include "storage/KeyValueStore.h"
#include "storage/PropertyList.h"
#include "support/GameTest.h"

#include <set>

namespace {

using LanguageInfoTest = GameTest;

TEST_F(LanguageInfoTest, TextsFollowTheStoredLanguageAndAStrangeValueBlanksNone)
{
    // 0 is English and 1 Arabic; 7 names no language and is shown in Arabic.
    for (const auto& [stored, shown] : {std::pair{0, "Sign Up"}, {1, "إنشاء حساب"}, {7, "إنشاء حساب"}}) {
        store().setInt("language", stored);
        // Made anew in each round, because translating overwrites the text that serves as the key.
        Label& text = *make<Label>("Sign Up", 30);
        LanguageInfo::getInstance()->setTitleString(text);
        EXPECT_EQ(text.text(), shown) << stored;
    }
    EXPECT_EQ(LanguageInfo::getInstance()->getStringByKey("no such key"), "");
}

TEST_F(LanguageInfoTest, AScreenIsTranslatedAtAnyDepthAndKeepsWhatTheTableLacks)
{
    useArabic();
    Node& screen = *make<Node>();
    Node& row = screen.add<Node>();
    const Label& caption = row.add<Label>("Sign Up", 30);
    const Label& amount = row.add<Label>("25K", 30);
    const TextField& box = row.add<EditBox>(Size{200, 40}).setPlaceholder("Sign Up");

    LanguageInfo::getInstance()->translateScreen(screen);

    EXPECT_EQ(caption.text(), "إنشاء حساب");
    EXPECT_EQ(box.placeholder(), "إنشاء حساب");
    EXPECT_EQ(amount.text(), "25K");
}

TEST_F(LanguageInfoTest, AMirroredChildCoversTheMirrorImageOfItsPlaceAndReadsForwards)
{
    // With its anchor in the middle at x 300, the sheet covers 0 to 600 in the world.
    Node& sheet = show(make<Node>()).setSize({600, 100}).setAnchor({0.5F, 0}).setPosition({300, 0});
    // The position moves with the anchor, so each child covers 100 to 180; anchored in the middle,
    // for example, it stands at 140.
    for (const float anchor : {0.0F, 0.5F, 1.0F})
        sheet.add<Node>().setSize({80, 20}).setAnchor({anchor, 0}).setPosition({100 + 80 * anchor, 0});

    LanguageInfo::getInstance()->setNodeChangeDirection(sheet);

    for (const auto& child : sheet.children()) {
        // In a width of 600 the place from 100 to 180 becomes 420 to 500, whatever the anchor.
        EXPECT_EQ(child->worldBounds(), (Rect{420, 0, 80, 20}));
        // The child is flipped back within the mirrored sheet, or its words would read backwards.
        EXPECT_FALSE(child->toWorldTransform().isMirrored());
    }
}

TEST_F(LanguageInfoTest, TheArabicTableHoldsEachKeyOnceAndNoBlank)
{
    const Value table = loadPropertyList("Config/Arabic.plist");
    std::set<std::string> keys;
    for (const auto& [key, text] : table.asDictionary()) {
        // insert reports false for a key that was already there.
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_NE(text.asString(), "") << key;
    }
    // Goes one way only: the Arabic table may hold keys that the English one lacks.
    const Value english = loadPropertyList("Config/English.plist");
    for (const auto& [key, text] : english.asDictionary())
        EXPECT_TRUE(keys.contains(key)) << key;
}

} // namespace
