/*
 * Drives the feedback panel, with the test answering its two requests by hand. The fixture opens
 * the panel before each test, so a history request already waits when the body starts, and a body
 * that leaves it unanswered sees only the bubbles that sending adds. The tests judge each answer
 * by the bubbles that conversation() reads back from the scene.
 */
#include "Hall/settings/AccountTest.h"
#include "Hall/settings/FeedbackMsgCell.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* HISTORY = "SundryInfo/FeedbackMsgList";
constexpr const char* SEND = "SundryInfo/FeedbackMsgAdd";

class FeedbackPanelTest : public AccountTest {
protected:
    FeedbackPanelTest()
    {
        openSettings();
        open("btn_feedback");
    }

    /// From the top down, the player's own after their name.
    std::vector<std::string> conversation() const
    {
        std::vector<std::string> lines;
        for (FeedbackMsgCell* cell : all<FeedbackMsgCell>()) {
            const auto* name = dynamic_cast<Text*>(cell->findDescendant("txt_name"));
            lines.push_back((name ? name->text() + ": " : "") + cell->descendant<Text>("txt_msg").text());
        }
        return lines;
    }
};

TEST_F(FeedbackPanelTest, TheHistoryEndsInViewWithItsNewestMessageAndNoBubbleCutsItsText)
{
    const std::string essay(100, 'W');
    // The answer lists the newest message first, while the panel puts it last: Help, the essay,
    // Thanks. The 7 and the entry whose content is an array give no bubble, and 1234 is the
    // player's own id.
    api.answer(HISTORY, R"({"resultCode":200,"data":[{"accountId":1234,"content":"Thanks"},
        {"accountId":1,"content":")" +
                            essay + R"("}, 7, {"content":[]}, {"accountId":1234,"content":"Help"}]})");
    advance(0.2F);

    ASSERT_THAT(conversation(), ElementsAre("Layla: Help", essay, "Layla: Thanks"));
    const auto cells = all<FeedbackMsgCell>();
    EXPECT_NEAR(cells[2]->worldBounds().y, node("list").worldBounds().y, 1);
    EXPECT_LE(cells[1]->descendant<Text>("txt_msg").textWidth(), 450);
    EXPECT_EQ(cells[1]->descendant("bg").size(),
              (Size{530, cells[1]->descendant("txt_msg").size().height + 40}));
}

TEST_F(FeedbackPanelTest, AHistoryOfTheWrongShapeShowsNothing)
{
    for (const char* answer : {"", "[]", R"({"resultCode":200,"data":{"content":"x"}})",
                               R"({"resultCode":500,"data":[{"content":"x"}]})"}) {
        // Each pass answers the request of the panel then open; closing and opening it again makes
        // the next one.
        api.answer(HISTORY, answer);
        EXPECT_THAT(conversation(), IsEmpty()) << answer;
        tap("btn_close");
        open("btn_feedback");
    }
}

TEST_F(FeedbackPanelTest, TheNewBubbleShowsWhatWasSentAndWhatIsTypedMeanwhileStays)
{
    fill("input_node", "مرحبا");
    EXPECT_EQ(textOf("txt_num"), "(5/100)");
    // The second tap comes while the first message is unanswered, so it sends nothing.
    tap("btn_send");
    tap("btn_send");
    EXPECT_EQ(api.count(SEND), 1);
    // fill() types at the end, so 95 of the 120 letters join the 5 already there and reach the
    // limit of 100.
    fill("input_node", std::string(120, 'x'));
    EXPECT_EQ(textOf("txt_num"), "(100/100)");

    api.answer(SEND, SUCCESS_ANSWER);

    EXPECT_THAT(conversation(), ElementsAre("Layla: مرحبا"));
    EXPECT_EQ(textOf("txt_time"), "2024.09.03    20:00");
    EXPECT_EQ(node<EditBox>("input_node/box").text(), "مرحبا" + std::string(95, 'x'));
    EXPECT_EQ(textOf("txt_num"), "(100/100)");

    // Nothing is typed before this answer, so this time the box is emptied.
    tap("btn_send");
    api.answer(SEND, SUCCESS_ANSWER);
    EXPECT_EQ(node<EditBox>("input_node/box").text(), "");
    EXPECT_EQ(textOf("txt_num"), "(0/100)");
}

TEST_F(FeedbackPanelTest, NothingIsAddedForAnEmptyRefusedFailedOrAbandonedMessage)
{
    tap("btn_send");
    EXPECT_EQ(toast(), "You haven't entered any text.");
    EXPECT_EQ(api.count(SEND), 0);

    fill("input_node", "  ");
    tap("btn_send");
    api.answer(SEND, R"({"resultCode":500})");
    EXPECT_THAT(conversation(), IsEmpty());

    tap("btn_send");
    for (const int status : {0, 502}) {
        api.answer(SEND, {}, status);
        tap("btn_send");
        ASSERT_EQ(api.waiting(SEND), 1) << "Send is usable again after status " << status;
    }
    EXPECT_EQ(api.last(SEND).field("content"), "  ");
    // One message still waits here. Its answer comes after its panel has closed, and must not put
    // a bubble into the new one.
    tap("btn_close");
    open("btn_feedback");
    api.answer(SEND, SUCCESS_ANSWER);
    EXPECT_THAT(conversation(), IsEmpty());
}

} // namespace
