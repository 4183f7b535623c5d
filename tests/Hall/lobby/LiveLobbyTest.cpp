/*
 * Plays the hall against live servers, checking results both on screen and in the account the
 * servers hold. The scene is entered first, then walked by widget names, where a tap opens what
 * the next name needs. Whatever the hall should find on entry, such as friends, a language or a
 * sign-in count, is prepared before the scene is created. A parameterised tour repeats one long
 * walk for each pairing of language and screen shape.
 */
#include "Hall/lobby/HallScene.h"
#include "Hall/utils/HallWSController.h"
#include "core/account/BuiltInAvatars.h"
#include "core/services/LanguageInfo.h"
#include "support/LiveTest.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

class LiveLobbyTest : public LiveTest {
protected:
    LiveLobbyTest() { logIn(); }

    /// The day's first visit opens the sign-in.
    void enterHall()
    {
        run(HallScene::create());
        advance(0.3F);
    }

    void tapThrough(std::initializer_list<const char*> names)
    {
        // The pause after a tap gives the panel it opens time to appear before the next name is
        // looked up.
        for (const char* name : names) {
            tap(name);
            advance(0.3F);
        }
    }

    void addFriends(int count)
    {
        for (int bot = 0; bot < count; ++bot)
            HallWSController::getInstance()->addFriend(servers().accounts().botIds().at(bot));
        advance(0.1F);
    }
};

TEST_F(LiveLobbyTest, APlayerSignsInAndOpensAndRaisesTheChest)
{
    enterHall();
    // The reward is read off the screen before the tap, so the test holds whatever the first day
    // pays.
    const std::int64_t coins = account().coins + std::stoi(textOf("day_1/goldTxt"));
    tapThrough({"day_1"});
    EXPECT_TRUE(isShown("day_1/maskBg"));
    EXPECT_EQ(account().coins, coins);

    tapThrough({"closeBtn", "tab_events", "rewardBtn", "openBtn", "raiseBtn"});
    EXPECT_EQ(account().coins, coins + 1000);
    // Just the start of the countdown is compared, because the clock runs on while the test does.
    EXPECT_THAT(textOf("downTime"), testing::StartsWith("00:0"));
}

TEST_F(LiveLobbyTest, APlayerBuysAPack)
{
    enterHall();
    const std::int64_t diamonds = account().diamonds;
    tapThrough({"closeBtn", "diamond/btn_add", "buybtn", "closeBtn"});
    // The diamonds are credited on this completion, after the last panel was closed, and not on
    // the tap on buybtn.
    activity.completePurchase();
    advance(0.1F);
    EXPECT_EQ(account().diamonds, diamonds + 300);

    logIn();
    enterHall();
    tapThrough({"btn_shop"});
    EXPECT_THAT(shownTexts(), Contains("Welcome back!"));
    screenshot("shop_again");
}

TEST_F(LiveLobbyTest, ANicknameArrivesAndComesBackExactlyAsTyped)
{
    // Mixes markup, the separators of form-encoded fields, quotes, right-to-left letters and an
    // emoji of four UTF-8 bytes, so a step that escapes, splits or cuts the text shows up.
    const std::string nickname = "<b>&=%\"' ليلى 🎲";
    enterHall();
    tapThrough({"closeBtn", "head_bg", "panel/head_node", "head_9", "btn_close", "btn_input"});
    while (!all<EditBox>().at(0)->text().empty())
        press(Key::Backspace);
    type(nickname);
    press(Key::Enter);
    tapThrough({"btn_save", "head_bg"});

    EXPECT_EQ(account().nickname, nickname);
    EXPECT_EQ(account().faceUrl, avatars::addressOf(9));
    EXPECT_THAT(shownTexts(), Contains(nickname));
}

TEST_F(LiveLobbyTest, AFriendWhoWasAddedIsListed)
{
    addFriends(1);
    enterHall();
    tapThrough({"closeBtn", "tab_friends"});
    EXPECT_EQ(textOf("txt_name"), servers().accounts().get(account().friends.at(0)).nickname);
}

/// Walks through every panel of the lobby, in a language and on a screen.
class LobbyTourTest : public LiveLobbyTest,
                      public testing::WithParamInterface<std::tuple<LanguageInfo::Language, ScreenShape>> {
protected:
    /// As against a name or a number that the code fills in.
    static bool isCaption(const Label& label)
    {
        // A longer name that begins with title still counts, while txt is compared whole, so
        // txt_name is left out as a filled-in value.
        const std::string& name = label.name();
        return name.empty() || name.starts_with("title") || name == "txt" || name == "dayTxt";
    }

    void lookAt(const std::string& panel)
    {
        SCOPED_TRACE(panel);
        EXPECT_THAT(mirroredTexts(), IsEmpty());
        const bool isArabic = LanguageInfo::getInstance()->isArabic();
        for (const Label* label : all<Label>()) {
            if (!label->isShown())
                continue;
            EXPECT_NE(label->text(), "") << label->name();
            if (isArabic && !panel.starts_with("shop") && isCaption(*label)) {
                // Arabic letters are encoded in bytes above 127 and English ones below. The
                // parameter must be unsigned, since a signed char never exceeds 127. One such byte
                // is enough, so a caption may also hold digits.
                EXPECT_TRUE(std::ranges::any_of(label->text(), [](unsigned char byte) { return byte > 127; }))
                    << label->text();
            }
        }
        screenshot(panel + (isArabic ? "_ar_" : "_en_") + std::get<1>(GetParam()).name);
    }
};

TEST_P(LobbyTourTest, NoTextIsBlankMirroredOrUntranslated)
{
    LanguageInfo::getInstance()->setLanguage(std::get<0>(GetParam()));
    setScreen(std::get<1>(GetParam()));
    servers().accounts().edit(account().id).daysSigned = 2;
    HallPlayerInfo profile = player().getPlayerInfo();
    // Too large for 32 bits, so a narrowed amount would show. The nickname below has twenty
    // characters, the length to which the profile's box cuts a name.
    profile.money = 9'876'543'210;
    profile.exp = 70;
    profile.nikeName = "Wonderful Wanderer W";
    profile.winRate = {{10019, 1234, 5678}, {10021, 1, 3}};
    player().setPlayerInfo(profile);
    addFriends(3);
    enterHall();
    lookAt("sign_in");

    // Each list starts where the stop before it ended, so the order matters. To reach the friends
    // from the avatars, the first btn_close leaves the chooser and the second the profile.
    const std::pair<const char*, std::vector<const char*>> stops[] = {
        {"shop_coins", {"closeBtn", "btn_shop"}},
        {"shop_diamonds", {"diamondsBtn"}},
        {"profile", {"closeBtn", "head_bg"}},
        {"avatars", {"panel/head_node"}},
        {"friends", {"btn_close", "btn_close", "tab_friends"}},
        {"friends_facebook", {"btn_fb"}},
        {"events", {"btn_close", "tab_events"}},
        {"chest_ready", {"onLineBtn"}},
        {"chest_open", {"openBtn"}},
        {"chest_locked", {"backBtn", "onLineBtn"}}};
    for (const auto& [panel, buttons] : stops) {
        for (const char* button : buttons)
            tapThrough({button});
        lookAt(panel);
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, LobbyTourTest,
                         testing::Combine(testing::Values(LanguageInfo::Language::English,
                                                          LanguageInfo::Language::Arabic),
                                          testing::ValuesIn(ALL_SCREENS)));

} // namespace
