/*
 * Drives the event panel and the sheets it opens with a chosen time since the chest was last
 * opened. The panel counts down to the next opening; the chest sheet sends the request to open,
 * and a granted answer offers a raise and restarts the count. Server answers are given by hand, so
 * a test can close a sheet before its answer comes.
 */
#include "Hall/events/HallEventPanel.h"

#include "Hall/events/HallSignPanel.h"
#include "core/utils/TimeUtils.h"
#include "support/GameTest.h"

using testing::IsEmpty;

namespace {

constexpr const char* OPEN = "SundryInfo/DayRewardAdd";
constexpr const char* RAISE = "SundryInfo/DayRewardRaise";
constexpr const char* GRANTED = R"({"resultCode":200})";
constexpr const char* REFUSED = R"({"resultCode":500})";

class EventCentreTest : public GameTest {
protected:
    // Turns an elapsed time into the moment of the last opening, which is what the panel takes. A
    // fresh scene each time keeps panels from piling up when a test calls this repeatedly.
    void openAfter(int secondsSinceChest)
    {
        run(make<Scene>());
        show(HallEventPanel::createPanel())
            .setEventMessage(static_cast<int>(getTenTimeSecond()) - secondsSinceChest);
        advance(0.2F);
    }

    void tapAndWait(std::string_view name)
    {
        tap(name);
        advance(0.2F);
    }
};

TEST_F(EventCentreTest, TheChestCountsDownFromItsLastOpening)
{
    // The wait is 480 seconds, so 470 elapsed leave 10. An opening 90,000 seconds in the future
    // leaves 90,480, which is 25 hours and 8 minutes; the hours start again after 24, hence
    // "01:08:00".
    const std::pair<int, const char*> cases[] = {{480, "Receive"},
                                                 {2'000'000'000, "Receive"},
                                                 {0, "00:08:00"},
                                                 {-90'000, "01:08:00"},
                                                 {470, "00:00:10"}};
    for (const auto& [elapsed, text] : cases) {
        openAfter(elapsed);
        EXPECT_EQ(textOf("downTime"), text);
    }
    // The text runs a second behind: 10 seconds left reach zero after 11, and "Receive" follows
    // one second later.
    advance(11);
    EXPECT_EQ(textOf("downTime"), "00:00:00");
    advance(1);
    EXPECT_EQ(textOf("downTime"), "Receive");
    tapAndWait("rewardBtn");
    EXPECT_TRUE(node<Button>("openBtn").isEnabled());
}

TEST_F(EventCentreTest, ALockedChestShowsACountdownThatStopsAtZero)
{
    openAfter(477);
    advance(1);
    tapAndWait("rewardBtn");
    // Of the 3 seconds left at the start one has been counted off, and the sheet takes over the
    // remaining 2.
    EXPECT_EQ(textOf("downTxt"), "00:00:02");
    advance(6);
    EXPECT_EQ(textOf("downTxt"), "00:00:00");
    tap("openBtn");
    EXPECT_EQ(api.count(OPEN), 0);

    // In the second between the last zero and "Receive" the time left is below zero.
    openAfter(479);
    advance(2);
    tapAndWait("onLineBtn");
    EXPECT_EQ(textOf("downTxt"), "00:00:00");
}

TEST_F(EventCentreTest, AGrantedOpeningOffersARaiseAndStartsTheNextWait)
{
    openAfter(479);
    advance(4);
    tapAndWait("onLineBtn");
    tap("openBtn");
    // A refusal leaves the chest ready, so the same button can be tapped again.
    api.answer(OPEN, REFUSED);
    EXPECT_EQ(textOf("downTime"), "Receive");

    tap("openBtn");
    api.answer(OPEN, GRANTED);
    EXPECT_FALSE(isShown("openBtn"));
    EXPECT_EQ(textOf("downTime"), "00:08:00");
    advance(3);
    // After 3 seconds 478 are left and not 477, as the first tick still shows the full wait.
    EXPECT_EQ(textOf("downTime"), "00:07:58");

    tap("raiseBtn");
    // This is no JSON, and the raise can be tried again after it; the readable refusal below takes
    // the button away.
    api.answer(RAISE, "<html>");
    tap("raiseBtn");
    api.answer(RAISE, REFUSED);
    EXPECT_FALSE(isShown("raiseBtn"));
}

TEST_F(EventCentreTest, AnAnswerToAClosedSheetChangesNothing)
{
    openAfter(480);
    tapAndWait("onLineBtn");
    tap("openBtn");
    tap("closeBtn");
    api.answer(OPEN, GRANTED);
    EXPECT_FALSE(isShown("raiseBtn"));
    // The late answer must not restart the wait either, or this would be a time.
    EXPECT_EQ(textOf("downTime"), "Receive");
}

TEST_F(EventCentreTest, TheWeekOpensAlsoWhenTodayIsSignedButNotAfterARefusal)
{
    constexpr const char* question = "SignIn/IsShowSignInModuleByNewPlate";
    openAfter(0);
    tap("signBtn");
    // The result code outweighs the data: true opens nothing when the code is not 200.
    api.answer(question, R"({"resultCode":500,"data":true})");
    EXPECT_THAT(all<HallSignPanel>(), IsEmpty());

    tap("receiveBtn");
    // False means that today can no longer be signed. The week opens all the same, but its first
    // card takes no tap.
    api.answer(question, R"({"resultCode":200,"data":false})");
    api.answer("SignIn/AccountSignInTimeInfoByNewPlate", R"({"resultCode":200,"data":[{}]})");
    EXPECT_FALSE(node<Button>("day_1/signBtn").isEnabled());
}

TEST_F(EventCentreTest, ItsCloseButtonHidesWhileASheetIsOpenOverIt)
{
    openAfter(480);
    // Taken before a sheet opens, since the sheets have a "closeBtn" of their own. The reference
    // must not be used once the panel itself has closed.
    const Node& ownClose = all<HallEventPanel>().front()->descendant("closeBtn");
    tapAndWait("onLineBtn");
    EXPECT_FALSE(ownClose.isShown());
    tap("openBtn");
    api.answer(OPEN, GRANTED);
    step();
    ASSERT_TRUE(isShown("raiseBtn"));
    EXPECT_FALSE(ownClose.isShown());

    // The first tap closes the sheet on top, and the second reaches the panel's own button again.
    tapAndWait("closeBtn");
    EXPECT_FALSE(isShown("raiseBtn"));
    EXPECT_TRUE(ownClose.isShown());
    tapAndWait("closeBtn");
    EXPECT_THAT(all<HallEventPanel>(), IsEmpty());
}

} // namespace
