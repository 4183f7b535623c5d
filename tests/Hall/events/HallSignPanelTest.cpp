/*
 * Opens the week of sign-in cards with a hand-written server answer and reads the cards back as a
 * string of seven characters. Whether today may be signed is told to the panel when it is made;
 * which day is today follows from the days in the answer. Signing sends a request, and the card
 * changes only with its answer.
 */
#include "Hall/events/HallSignPanel.h"

#include "core/utils/TimeUtils.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

constexpr const char* DAYS = "SignIn/AccountSignInTimeInfoByNewPlate";
constexpr const char* SIGN = "SignIn/SignInRecordAddByNewPlate";

class SignInTest : public GameTest {
protected:
    // The days go into the answer as raw JSON, so a test can also pass something that is not a
    // list.
    void open(const std::string& days, bool canSignToday = true, const std::string& code = "200")
    {
        run(make<Scene>());
        show(HallSignPanel::createWithCsb(canSignToday));
        api.answer(DAYS, R"({"resultCode":)" + code + R"(,"data":)" + days + "}");
        advance(0.2F);
    }

    /// A day for each character; 'x' is signed.
    static std::string week(std::string_view days)
    {
        std::string list;
        // An unsigned day carries the number 1 instead of false, so a panel that took any non-zero
        // value for signed would fail. "x." becomes [{"isSignIn":true},{"isSignIn":1}].
        for (const char day : days)
            list += std::string(list.empty() ? "" : ",") + R"({"isSignIn":)" + (day == 'x' ? "true}" : "1}");
        return '[' + list + ']';
    }

    /// Each card as 'x' when signed, 'o' when it glows and takes a tap, and else '.'.
    std::string looks()
    {
        std::string looks;
        for (int day = 1; day <= 7; ++day) {
            const std::string card = "day_" + std::to_string(day);
            // The enabled button decides whether a card is today's; its glow and yellow ground
            // must agree with it.
            const bool isToday = node<Button>(card + "/signBtn").isEnabled();
            EXPECT_EQ(isShown(card + "/guang_node"), isToday);
            EXPECT_EQ(isShown(card + "/bg_yellow"), isToday);
            looks += isShown(card + "/maskBg") ? 'x' : isToday ? 'o' : '.';
        }
        return looks;
    }
};

TEST_F(SignInTest, TheFirstUnsignedDayIsTodayIfItMayBeSigned)
{
    // Signed days count only up to the first gap, so in "x..x..." the fourth card stays unsigned
    // and the second is today's. Days beyond the seventh are ignored, and cards without a day stay
    // plain.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"xxx....", true, "xxxo..."}, {"xxx....", false, "xxx...."},  {".......", false, "......."},
        {"x..x...", true, "xo....."}, {"xxxxxxx..", true, "xxxxxxx"}, {"x.", true, "xo....."}};
    for (const auto& [days, canSignToday, expected] : cases) {
        open(week(days), canSignToday);
        EXPECT_EQ(looks(), expected) << days;
    }
    open("{}");
    EXPECT_EQ(looks(), ".......");
    // A failed answer leaves the cards hidden, whereas data of the wrong kind above merely gives
    // none signed and none glowing.
    open(week("x."), true, "500");
    EXPECT_FALSE(isShown("day_1"));
}

TEST_F(SignInTest, EachCardShowsItsOwnDaysFirstReward)
{
    // The second day's rewards are no list and the third day is no object. Both show "?", and the
    // fourth still keeps its own place and amount.
    open(R"([{"rewardModels":[{"rewardMinCount":100},{"rewardMinCount":5}]}, {"rewardModels":7}, "day",
             {"rewardModels":[{"rewardMinCount":12000}]}])");
    EXPECT_THAT((std::vector{textOf("day_1/goldTxt"), textOf("day_2/goldTxt"), textOf("day_3/goldTxt"),
                             textOf("day_4/goldTxt")}),
                ElementsAre("100", "?", "?", "12000"));
}

TEST_F(SignInTest, TodaysCardTakesOneTapAndIsSignedOnlyIfTheServerAgrees)
{
    for (const auto& [answer, expected] :
         {std::pair{R"({"resultCode":500})", "xo....."}, std::pair{R"({"resultCode":200})", "xx....."}}) {
        // Without this the second round would count the first one's request as well.
        api.clear();
        open(week("x......"));
        tap("day_2");
        EXPECT_NEAR(std::stod(api.last(SIGN).field("signInTimeSpan")),
                    static_cast<double>(getTenTimeSecond()), 1);
        // A second tap before the answer must not send a second request.
        tap("day_2");
        EXPECT_EQ(api.count(SIGN), 1);
        api.answer(SIGN, answer);
        // After a refusal the card takes taps again; after a success no further day lights up,
        // although day 3 is unsigned.
        EXPECT_EQ(looks(), expected);
    }
}

} // namespace
