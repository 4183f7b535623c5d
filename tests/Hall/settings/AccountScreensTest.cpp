/*
 * Walks through the panels behind the settings and hands each one to a check supplied by the test.
 * The same tour serves a size check in English and a text check in Arabic, on all screen shapes.
 * Panels are opened and closed in a fixed order, since a button can be tapped only while its own
 * panel is on top.
 */
#include "Hall/settings/AccountTest.h"

using testing::ContainsRegex;
using testing::IsEmpty;
using testing::Not;

namespace {

class AccountScreensTest : public AccountTest {
protected:
    /// Opens every panel that the settings lead to, and stops at each.
    void tour(const std::function<void(const std::string& panel)>& look)
    {
        const auto visit = [&](const char* button, const char* panel) {
            open(button);
            look(panel);
        };
        // A new hall for each tour clears the panels left by the last one and lays itself out for
        // the screen just set.
        run(HallScene::create());
        visit("btn_setting", "settings");
        visit("btn_language", "language");
        tap("btn_back");
        visit("btn_privacy", "terms");
        tap("btn_close");
        visit("btn_faq", "faq");
        // Opened without visit(), because the message list has to be answered before the panel is
        // looked at. One message is the player's own, 1234, and one comes from another account.
        open("btn_feedback");
        api.answerLast("SundryInfo/FeedbackMsgList", R"({"resultCode":200,"data":[
            {"accountId":1234,"content":"شكرًا لكم","feedbackTimeSpan":1725364800},
            {"accountId":1,"content":"وصلت رسالتك، وسننظر فيها ونرد عليك في أقرب وقت ممكن.","feedbackTimeSpan":1725364000}]})");
        advance(0.2F);
        look("feedback");
        tap("btn_close");

        visit("btn_phone", "phone");
        visit("btn_forgot", "code");
        fill("phone_node", "555");
        fill("code_node", "1234");
        tap("btn_confirm");
        api.answer("AccountRelation/SmsCodeJudgement", SUCCESS_ANSWER);
        advance(0.2F);
        look("password");
    }
};

TEST_F(AccountScreensTest, EverySheetFitsEveryScreen)
{
    for (const ScreenShape& shape : ALL_SCREENS) {
        setScreen(shape);
        tour([&](const std::string& panel) {
            const Rect sheet = node("panel").worldBounds();
            EXPECT_LE(sheet.width, safeArea().width) << panel;
            EXPECT_LE(sheet.height, safeArea().height) << panel;
            screenshot(panel + "_en_" + shape.name);
        });
    }
}

TEST_F(AccountScreensTest, InArabicNoTextIsBlankMirroredOrLeftInEnglish)
{
    useArabic();
    for (const ScreenShape& shape : ALL_SCREENS) {
        setScreen(shape);
        tour([&](const std::string& panel) {
            SCOPED_TRACE(panel);
            EXPECT_THAT(mirroredTexts(), IsEmpty());
            for (const Label* label : all<Label>())
                EXPECT_NE(label->text(), "") << label->name();
            for (const EditBox* box : all<EditBox>())
                EXPECT_NE(box->placeholder(), "");
            for (const std::string& text : shownTexts()) {
                // The language list names English in its own script, and the nickname is the
                // player's own text, so neither has to be Arabic.
                if (text != "English" && text != myProfile().nikeName) {
                    // Two Latin letters in a row count as untranslated, so a lone letter, as in
                    // 60s, passes.
                    EXPECT_THAT(text, Not(ContainsRegex("[A-Za-z]{2}")));
                }
            }
            screenshot(panel + "_ar_" + shape.name);
        });
    }
}

} // namespace
