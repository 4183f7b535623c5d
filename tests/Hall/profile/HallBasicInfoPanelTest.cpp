/*
 * Shows the profile panel for a chosen player and checks its figures, its save button and the
 * request that saving sends. Edits to the nickname, avatar and country stay in the panel until
 * btn_save sends them together in one PlayerInfoSetRequest. The button is enabled while something
 * differs from the profile and the nickname is not empty.
 */
#include "Hall/profile/HallBasicInfoPanel.h"

#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/account/BuiltInAvatars.h"
#include "core/account/CountryTable.h"
#include "core/widgets/NetSprite.h"
#include "support/GameTest.h"

#include <climits>

using testing::IsEmpty;

namespace {

class ProfileTest : public GameTest {
protected:
    void open(const HallPlayerInfo& profile = myProfile())
    {
        player().setPlayerInfo(profile);
        // A fresh scene drops the panel of an earlier call, so a test can open a second profile.
        run(make<Scene>());
        show(HallBasicInfoPanel::createPanel());
        advance(0.2F);
    }

    void retypeNickname(std::string_view nickname)
    {
        tap("btn_input");
        while (!all<EditBox>().at(0)->text().empty())
            press(Key::Backspace);
        // The text is left in editing: the caller ends that with Enter or with a tap elsewhere.
        type(nickname);
    }

    /// With no button, the chooser is only opened and closed.
    void chooseAvatar(const char* button = nullptr)
    {
        tap("head_node");
        advance(0.2F);
        if (button)
            tap(button);
        tap("btn_close");
    }

    bool canSave() { return node<Button>("btn_save").isEnabled(); }
};

TEST_F(ProfileTest, ItShowsTheTrueFigures)
{
    HallPlayerInfo profile = myProfile();
    profile.money = 9'876'543'210;
    profile.exp = 7;
    profile.winRate = {{10019, 3, 8}, {777, 1, 3}};
    open(profile);

    EXPECT_EQ(textOf("txt_id"), "ID:1234");
    EXPECT_EQ(textOf("txt_coin"), "9876543210");
    EXPECT_EQ(textOf("ludo/txt_rate"), "37.50%");
    EXPECT_EQ(textOf("ludo/txt_wins"), "3 of 8");
    EXPECT_EQ(textOf("domino/txt_rate"), "33.33%");
    // Skipping two characters drops the figure 7 and the separator, which works because exp has a
    // single digit here. With a goal of 20, the bar would stand at 700 / 20 = 35 percent.
    const int goal = std::stoi(textOf("txt_exp").substr(2));
    EXPECT_EQ(node<LoadingBar>("exp_percent").percent(), 700 / goal);
}

TEST_F(ProfileTest, FiguresOutsideEveryTableShowAsNothing)
{
    HallPlayerInfo profile = myProfile();
    profile.exp = INT_MAX;
    profile.country = -4;
    // A win rate worked out as wins times 100 in int would overflow with these figures, which must
    // still give exactly 100 percent.
    profile.winRate = {{10019, INT_MAX, INT_MAX}};
    open(profile);

    EXPECT_EQ(node<LoadingBar>("exp_percent").percent(), 0);
    EXPECT_EQ(textOf("ludo/txt_rate"), "100.00%");
    EXPECT_EQ(textOf("txt_country"), "");
    EXPECT_THAT(node("icon_node").children(), IsEmpty());
}

TEST_F(ProfileTest, SavingIsOfferedOnlyForAChangeWithANickname)
{
    open();
    chooseAvatar();
    EXPECT_FALSE(canSave());

    retypeNickname("Noor");
    press(Key::Enter);
    EXPECT_TRUE(canSave());

    // Going back to the name the profile already has counts as no change, so saving is withdrawn.
    retypeNickname("Layla");
    press(Key::Enter);
    EXPECT_FALSE(canSave());

    chooseAvatar("head_7");
    EXPECT_TRUE(canSave());

    // The tap that ends the editing lands on a button that was enabled until then.
    retypeNickname("");
    tap("btn_save");
    EXPECT_FALSE(canSave());
    EXPECT_EQ(hall.count<PlayerInfoSetRequest>(), 0);
}

TEST_F(ProfileTest, SavingSendsTheNicknameAvatarAndCountryAndCloses)
{
    open();
    chooseAvatar("head_7");
    EXPECT_EQ(all<NetSprite>().at(0)->picture().texture, Texture::load(avatars::pictureOf(7)));
    tap("btn_country");
    advance(0.2F);
    const std::string country = textOf("cell/txt_name");
    tap("cell");
    tap("btn_confirm");
    EXPECT_EQ(textOf("txt_country"), country);
    // One character more than the box keeps. No Enter follows, so the tap on btn_save has to end
    // the editing and still send the new name.
    retypeNickname("123456789012345678901");
    tap("btn_save");

    const auto sent = hall.last<PlayerInfoSetRequest>();
    EXPECT_EQ(sent.nickname(), "12345678901234567890");
    EXPECT_EQ(sent.faceurl(), avatars::addressOf(7));
    EXPECT_EQ(CountryTable::find(sent.countryid())["name"].asString(), country);
    EXPECT_THAT(all<HallBasicInfoPanel>(), IsEmpty());
}

TEST_F(ProfileTest, TheChooserTicksOnlyABuiltInAvatar)
{
    HallPlayerInfo profile = myProfile();
    profile.faceUrl = "https://faces.example/me.png";
    open(profile);
    tap("head_node");
    EXPECT_FALSE(isShown("icon_tick"));

    profile.faceUrl = avatars::addressOf(5);
    open(profile);
    tap("head_node");
    advance(0.2F);
    // The tick keeps one offset from the chosen avatar, so the same sum holds after head_2 is
    // tapped.
    EXPECT_EQ(node("icon_tick").position(), (node("head_5").position() + Vec2{116, -4}));
    tap("head_2");
    EXPECT_EQ(node("icon_tick").position(), (node("head_2").position() + Vec2{116, -4}));
}

} // namespace
