/*
 * Opens the country list on its own and checks what it announces, how it scrolls and how it reads
 * in Arabic. A tap on a row merely marks it, and btn_confirm turns the mark into one
 * SELECTED_COUNTRY notification, which the fixture collects. The last test leaves the panel aside
 * and checks the table behind the rows.
 */
#include "Hall/login/CountrySelectPanel.h"

#include "Hall/login/CountrySelectCell.h"
#include "core/NotificationNames.h"
#include "core/account/CountryTable.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CountrySelectPanelTest : public GameTest {
protected:
    void open()
    {
        show(CountrySelectPanel::createPanel());
        advance(0.2F);
    }

    Button& row(std::size_t index) { return all<CountrySelectCell>().at(index)->descendant<Button>("cell"); }

    std::vector<Value> announced;
    // Writes into the vector above, so it has to stay declared after it: members are destroyed in
    // reverse order, and the listener goes first.
    Subscription listener{notifications::SELECTED_COUNTRY,
                          [this](Value& country) { announced.push_back(country); }};
};

TEST_F(CountrySelectPanelTest, TheRowChosenLastIsAnnouncedOnConfirming)
{
    open();
    tap("btn_confirm");
    EXPECT_THAT(announced, IsEmpty());

    // The second tap replaces the first choice. The chosen row is the disabled one, so row 0 must
    // be enabled again. Row 2 is announced as countryId 3 because the numbers start at 1.
    tap(row(0));
    tap(row(2));
    EXPECT_TRUE(row(0).isEnabled());
    EXPECT_FALSE(row(2).isEnabled());
    screenshot("countries");
    tap("btn_confirm");

    EXPECT_THAT(
        announced,
        ElementsAre(Value::dictionary(
            {{"flagUrl", "icon_country_3"}, {"name", "Albania"}, {"code", "355"}, {"countryId", "3"}})));
    EXPECT_THAT(all<CountrySelectPanel>(), IsEmpty());
}

TEST_F(CountrySelectPanelTest, ADragScrollsWithoutChoosingAndGoingBackAnnouncesNothing)
{
    open();
    // Kept from before the drag, so the later tap lands on the same spot of the screen, whichever
    // row has scrolled there.
    const Vec2 start = row(5).worldBounds().centre();
    drag(start, start + Vec2{0, 300});
    advance(5);
    EXPECT_GT(node<ListView>("list_view").scrollOffset(), 250);
    EXPECT_FALSE(node<Button>("btn_confirm").isEnabled());

    tapAt(start);
    tap("btn_back");
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_THAT(all<CountrySelectPanel>(), IsEmpty());
}

TEST_F(CountrySelectPanelTest, AnEntryThatIsNoCountryGetsNoRow)
{
    // Entry 7 is a plain string and is skipped. Entry 8 has a name but no code and still gets its
    // row.
    packageFile("Config/country.plist", R"(<plist><dict>
        <key>7</key><string>nowhere</string>
        <key>8</key><dict><key>name</key><string>Atlantis</string></dict>
    </dict></plist>)");
    open();

    EXPECT_EQ(all<CountrySelectCell>().size(), 1U);
    EXPECT_EQ(textOf("txt_name"), "Atlantis");
}

TEST_F(CountrySelectPanelTest, InArabicOnlyTheSheetIsTranslatedAndNothingReadsMirrored)
{
    useArabic();
    open();
    screenshot("countries_arabic");

    EXPECT_EQ(textOf("btn_confirm/title"), "تأكيد");
    EXPECT_EQ(textOf("txt_name"), "Afghanistan");
    EXPECT_LT(node("btn_back").worldBounds().right(), visibleCentre().x);
    EXPECT_THAT(mirroredTexts(), IsEmpty());
    EXPECT_FALSE(node("icon_node").toWorldTransform().isMirrored());
}

TEST_F(CountrySelectPanelTest, EveryCountryKeepsItsNumberAndHasAFlagAndACode)
{
    EXPECT_EQ(CountryTable::find(19)["code"], Value("86"));
    EXPECT_EQ(CountryTable::find(243)["name"], Value("Zimbabwe"));
    EXPECT_TRUE(CountryTable::find(0).isNull());

    const Value countries = CountryTable::load();
    Node& holder = *make<Node>();
    for (const auto& [number, country] : countries.asDictionary()) {
        EXPECT_EQ(country["flagUrl"].asString(), "icon_country_" + number);
        EXPECT_THAT(country["code"].asString(), testing::MatchesRegex("[0-9]+"));
        CountryTable::showFlag(holder, country, {48, 30});
        // The holder is reused for the whole table, so a count of one also proves that a new flag
        // replaces the last. A null country, as below, leaves it empty.
        EXPECT_EQ(holder.children().size(), 1U);
    }
    CountryTable::showFlag(holder, CountryTable::find(0), {48, 30});
    EXPECT_THAT(holder.children(), IsEmpty());
}

} // namespace
