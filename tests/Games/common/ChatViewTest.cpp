#include "Games/Ludo/online/LDChatView.h"
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Games/common/ChatMessage.h"
#include "core/services/AgoraVoiceController.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChatViewTest : public GameTest {
protected:
    static constexpr Vec2 ON_THE_BOARD{375, 1100};

    // The login comes first, so that the view has a connection to send on. The board is shown
    // before the chat and so lies beneath it: boardTaps counts just the touches the chat lets
    // through.
    ChatViewTest()
    {
        LDWSController::getInstance()->login("ludo:1", MY_ID, "ticket", 1);
        show(make<Node>()).setTouchListener({.ended = [this](const Touch&) { ++boardTaps; }});
        chat = &show(LDChatView::createViewWithPos({0, 0}));
        step();
    }

    // Everything sent since the start of the test, in order, so the message of the i-th tap is at
    // index i.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> texts;
        for (const auto& message : game.sent<ChessGame::GameRoomPlayerChatToAllRequestAndResponse>())
            texts.push_back(message.msg());
        return texts;
    }

    // Reports in the fixed order of this list, whatever was opened first, so tests can compare
    // with ElementsAre.
    std::vector<std::string> controls() const
    {
        std::vector<std::string> shown;
        for (const char* name : {"express_view", "chat_view", "btn_express", "btn_express_close", "btn_chat",
                                 "btn_chat_close"}) {
            if (isShown(name))
                shown.emplace_back(name);
        }
        return shown;
    }

    LDChatView* chat = nullptr;
    int boardTaps = 0;
};

TEST_F(ChatViewTest, OneViewIsOpenAtATimeAndATouchOutsideOnlyClosesIt)
{
    tap("btn_chat");
    EXPECT_THAT(controls(), ElementsAre("chat_view", "btn_express", "btn_chat_close"));
    tap("btn_express");
    EXPECT_THAT(controls(), ElementsAre("express_view", "btn_express_close", "btn_chat"));

    // This touch closes the open view and is kept from the board, so it cannot move a piece by
    // accident.
    tapAt(ON_THE_BOARD);
    EXPECT_THAT(controls(), ElementsAre("btn_express", "btn_chat"));
    EXPECT_EQ(boardTaps, 0);

    tap("btn_chat");
    tap("btn_chat_close");
    // Closed by its own button, the view keeps nothing back and the next touch reaches the board.
    tapAt(ON_THE_BOARD);
    EXPECT_EQ(boardTaps, 1);
}

TEST_F(ChatViewTest, APhraseIsSentWithoutAnEchoAndCostsTheNextTouch)
{
    tap("btn_express");
    tap("btn_express_2");
    EXPECT_THAT(sent(), ElementsAre("Have fun!"));
    EXPECT_THAT(controls(), ElementsAre("btn_express", "btn_chat"));
    // The history stays empty, because the view does not add the player's own line when sending.
    EXPECT_THAT(all<ListView>().at(0)->items(), IsEmpty());

    // Unlike the close button, sending a phrase leaves the next touch swallowed, so of these two
    // just the second counts.
    tapAt(ON_THE_BOARD);
    tapAt(ON_THE_BOARD);
    EXPECT_EQ(boardTaps, 1);
}

TEST_F(ChatViewTest, InArabicEveryPhraseReadsInArabicAndTravelsInEnglish)
{
    useArabic();
    // The view is rebuilt, since the first one was created before the language changed.
    chat->removeFromParent();
    show(LDChatView::createViewWithPos({0, 0}));
    for (int i = 0; i < 18; ++i) {
        // Sending closes the view, so it is opened again for each phrase.
        tap("btn_express");
        const Button& button = node<Button>("btn_express_" + std::to_string(i));
        tap(button);
        EXPECT_THAT(button.title(), testing::MatchesRegex("[^A-Za-z]+"));
        // What was sent is English, as the check of "Have fun!" below shows; reading it translates
        // it back to the button's title.
        EXPECT_EQ(readChatMessage(sent().at(i)).text, button.title());
    }
    EXPECT_EQ(sent().at(2), "Have fun!");
    // Text that is not one of the phrases stays as written, even in Arabic.
    EXPECT_EQ(readChatMessage("Save").text, "Save");
}

TEST_F(ChatViewTest, EachEmojiArrivesAsThePictureOnItsButton)
{
    for (int i = 0; i < 10; ++i) {
        tap("btn_express");
        const Button& button = node<Button>("btn_emojy_" + std::to_string(i));
        tap(button);
        const ChatMessage arrived = readChatMessage(sent().at(i));
        EXPECT_TRUE(arrived.isEmoji);
        // Compares textures, not names: the path received must load the very picture on the
        // button.
        EXPECT_EQ(Texture::load(arrived.text), button.picture().texture) << i;
    }
    // A picture outside the emoji is treated as ordinary text.
    EXPECT_FALSE(readChatMessage("../Ludo/default_head.png").isEmoji);
}

TEST_F(ChatViewTest, AnEmojiThatTheTableLacksSendsNothing)
{
    tap("btn_express");
    // The tag decides which emoji is sent, and 99 has no entry. The view still closes, as after a
    // successful choice.
    tap(node("btn_emojy_3").setTag(99));

    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(isShown("express_view"));
}

TEST_F(ChatViewTest, TheMicrophoneIsSwitchedOffAndOn)
{
    const VoiceEngine& voice = AgoraVoiceController::getInstance()->voiceEngine();
    tap("btn_speak");
    EXPECT_TRUE(voice.isLocalMuted());
    // The two buttons replace each other, so only the one for the possible action is shown.
    EXPECT_FALSE(isShown("btn_speak"));
    tap("btn_no_speak");
    EXPECT_FALSE(voice.isLocalMuted());
    EXPECT_FALSE(isShown("btn_no_speak"));
}

TEST_F(ChatViewTest, TheHistoryKeepsEveryLineInOrderAndWithinItsBox)
{
    chat->addChatToList(0, "", "Omar", true, "Games/emojy/cool.png");
    // One unbroken word far wider than the box, with no space to wrap at.
    chat->addChatToList(0, "", "نور", false, std::string(60000, 'W'));
    for (int i = 2; i < 30; ++i)
        chat->addChatToList(0, "", "Sami", false, "Line " + std::to_string(i));
    // All 30 lines are added while the view is closed and must still be there when it opens.
    tap("btn_chat");
    screenshot("chat_history");

    const auto& lines = node<ListView>("chat_list").items();
    // Fatal, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 30U);
    const Text& hidden = lines[0]->descendant<Text>("txt_msg");
    EXPECT_FALSE(hidden.isVisible());
    // An emoji line hides its text and adds a picture 54 wide as the last child instead.
    EXPECT_FLOAT_EQ(hidden.parent()->children().back()->bounds().size().width, 54);
    EXPECT_LT(lines[1]->descendant("txt_msg").worldBounds().right(), lines[1]->worldBounds().right());
    EXPECT_EQ(lines[29]->descendant<Text>("txt_msg").text(), "Line 29");
}

TEST_F(ChatViewTest, TheEmptyHistoryShowsItsMarkUntilTheFirstLine)
{
    tap("btn_chat");
    EXPECT_TRUE(isShown("empty_mark"));
    chat->addChatToList(0, "", "Omar", false, "Hello");
    EXPECT_FALSE(isShown("empty_mark"));
}

} // namespace
