/*
 * Puts single widgets on a stage and checks what a player would see as time passes, buttons are
 * tapped and downloads are answered. The fixture's helpers do the driving: show() adds a widget
 * and hands back a reference to it, advance() lets seconds pass, and tap(), textOf() and node()
 * find parts by name or path. A download stays open until a test calls api.answer(), so the test
 * decides the order in which answers arrive.
 */
#include "core/account/BuiltInAvatars.h"
#include "core/services/AgoraVoiceController.h"
#include "core/widgets/AddReduceButtonGroupBox.h"
#include "core/widgets/BGRander.h"
#include "core/widgets/ChatMsgBubble.h"
#include "core/widgets/CircleProgressTimer.h"
#include "core/widgets/NetSprite.h"
#include "core/widgets/PromptBoxShow.h"
#include "core/widgets/VoiceVolumeShow.h"
#include "storage/Files.h"
#include "support/GameTest.h"

using testing::IsEmpty;

namespace {

using WidgetsTest = GameTest;

constexpr const char* DEFAULT_HEAD = "Common/head/0.png";

TEST_F(WidgetsTest, AToastRisesStaysAndIsGone)
{
    // The checks fall 0.4, 1.4 and 1.82 seconds after showing: risen by 100, still fully opaque,
    // then gone. The end is read from the list of all toasts, because the reference may no longer
    // be used once the toast is removed.
    const auto& toast = show(PromptBoxShow::createWithText("Saved"));
    advance(0.4F);
    EXPECT_EQ(toast.position(), (visibleCentre() + Vec2{0, 100}));
    advance(1);
    EXPECT_EQ(toast.opacity(), 255);
    advance(0.42F);
    EXPECT_THAT(all<PromptBoxShow>(), IsEmpty());
}

TEST_F(WidgetsTest, ABackdropCoversEveryScreenUndistorted)
{
    for (const ScreenShape& shape : ALL_SCREENS) {
        setScreen(shape);
        const auto& backdrop = show(BGRander::createWithFilename("Hall/ui/login/bg_login.png"));
        EXPECT_LE(backdrop.bounds().x, 0.01F);
        EXPECT_LE(backdrop.bounds().y, 0.01F);
        // One scale for both axes rules out stretching, so on a screen of other proportions the
        // picture has to spill over in one direction.
        EXPECT_EQ(backdrop.scale().x, backdrop.scale().y);
    }
}

TEST_F(WidgetsTest, ABuiltInAvatarOrAnEmptyAddressSendsNoRequest)
{
    // Neither sprite is put on the stage, so the right picture has to be there as soon as it is
    // created.
    EXPECT_EQ(NetSprite::createWithUrl(DEFAULT_HEAD, avatars::addressOf(7))->picture().path(),
              "Common/head/7.png");
    EXPECT_EQ(NetSprite::createWithUrl(DEFAULT_HEAD, "")->picture().path(), DEFAULT_HEAD);
    EXPECT_EQ(api.count(), 0);
}

TEST_F(WidgetsTest, TheLaterOfTwoLoadsWinsAndIsFittedToTheSprite)
{
    auto& avatar = show(NetSprite::createWithUrl(DEFAULT_HEAD, "https://faces.invalid/old.png"));
    const Size size = avatar.size();
    avatar.loadNetImg("https://faces.invalid/new.png");

    // This answer comes after new.png was asked for, so it must be thrown away and the default
    // head stays.
    api.answer("old.png", *readPackagedFile("Common/voice_on.png"));
    EXPECT_EQ(avatar.picture().path(), DEFAULT_HEAD);
    api.answer("new.png", *readPackagedFile("Hall/ui/login/bg_login.png"));
    EXPECT_EQ(avatar.picture().size(), (Size{750, 1334}));
    EXPECT_EQ(avatar.size(), size);

    avatar.loadNetImg("https://faces.invalid/junk.png");
    // Bytes that cannot be decoded leave the last good picture in place.
    api.answer("junk.png", "not a picture");
    EXPECT_EQ(avatar.picture().size(), (Size{750, 1334}));

    // Held here past its removal, so that an answer which still reached it would show.
    const Handle<NetSprite> removed = handleOf(avatar);
    avatar.loadNetImg("https://faces.invalid/late.png");
    avatar.removeFromParent();
    step();
    api.answer("late.png", *readPackagedFile(DEFAULT_HEAD));
    EXPECT_EQ(removed->picture().size(), (Size{750, 1334}));
}

TEST_F(WidgetsTest, ABubbleReadsForwardsOnScreenAtEverySeatAndThenShrinksAway)
{
    for (int seat = 0; seat < 4; ++seat) {
        const bool isRight = seat >= 2;
        // Seats 2 and 3 sit in a panel flipped by a scale of -1, so the bubble has to flip its
        // text back to stay readable. Seat 0 gets 60,000 characters, which must still keep within
        // the left, right and top edges of the screen.
        Node& panel = show(make<Node>()).setScaleX(isRight ? -1 : 1);
        panel.setPosition({isRight ? 700.0F : 50.0F, 300 + 250 * static_cast<float>(seat)});
        panel.addChild(
            ChatMsgBubble::createWithMsg(false, std::string(seat == 0 ? 60'000 : 40, 'm'), seat, {}));
    }
    advance(3);
    EXPECT_THAT(mirroredTexts(), IsEmpty());
    for (const NineSlice* body : all<NineSlice>())
        EXPECT_TRUE(body->worldBounds().x >= 0 && body->worldBounds().right() <= 750 &&
                    body->worldBounds().top() < 1334);
    screenshot("bubbles");

    advance(0.25F);
    for (const ChatMsgBubble* bubble : all<ChatMsgBubble>())
        EXPECT_EQ(bubble->scale(), Vec2{});
}

TEST_F(WidgetsTest, TheRingEmptiesInItsTimeAndCanBeRefilled)
{
    auto& ring = show(CircleProgressTimer::createWithSpAndTime(DEFAULT_HEAD, 8));
    EXPECT_FALSE(ring.isVisible());
    ring.countdownStart();
    // 2.02 of 8 seconds leave 74.75 per cent, which reads as 75.
    advance(2.02F);
    EXPECT_EQ(ring.percentage(), 75);

    // Started again without countdownEnd(), the ring must begin from full: 7.95 seconds later
    // 0.625 per cent is left, which reads as 1.
    ring.countdownStart();
    advance(7.95F);
    EXPECT_EQ(ring.percentage(), 1);
    advance(0.07F);
    EXPECT_EQ(ring.percentage(), 0);
    // Running out does not hide the ring; countdownEnd() does.
    EXPECT_TRUE(ring.isVisible());
    ring.countdownEnd();
    EXPECT_FALSE(ring.isVisible());
}

TEST_F(WidgetsTest, TheStakeSelectorStopsAtBothEndsOfItsRow)
{
    auto& selector = show(AddReduceButtonGroupBox::createBox(0, LDGAME_MODEL::CLASSIC));
    tap("btn_reduce");
    EXPECT_EQ(textOf("txt_stake"), "500");
    tap("btn_add");
    selector.setModel(LDGAME_MODEL::QUICK);
    EXPECT_EQ(selector.getCurrNum(), 5000);
    for (int i = 0; i < 9; ++i)
        tap("btn_add");
    EXPECT_EQ(textOf("txt_stake"), "10000000");
}

TEST_F(WidgetsTest, AVoiceMeterFollowsItsOwnPlayerAndItsSwitchMutesThem)
{
    auto& voice = *AgoraVoiceController::getInstance();
    show(VoiceVolumeShow::createWithUid(MY_ID)).setName("mine").setPosition({100, 100});
    show(VoiceVolumeShow::createWithUid(77)).setName("theirs").setPosition({400, 100});
    // A bar counts as lit by its picture's path. The cast is unchecked, so the meter may hold
    // nothing but sprites.
    const auto litBars = [this](const std::string& whose) {
        return std::ranges::count_if(node(whose + "/voice_meter").children(), [](const auto& bar) {
            return static_cast<Sprite&>(*bar).picture().path() == "Common/voice_volum.png";
        });
    };

    voice.voiceEngine().reportVolumes({{77, 255}});
    // The local player is reported under 0, not MY_ID. Both reports come before the one poll, so
    // neither may replace the other: 60 lights two bars here, and the 255 of player 77 is checked
    // at the end, where it lights five.
    voice.voiceEngine().reportVolumes({{0, 60}});
    voice.poll();
    EXPECT_EQ(litBars("mine"), 2);

    tap("mine/voice_switch");
    tap("theirs/voice_switch");
    EXPECT_TRUE(isShown("mine/voice_meter"));
    EXPECT_FALSE(isShown("theirs/voice_meter"));
    EXPECT_TRUE(voice.voiceEngine().isRemoteMuted(77));

    tap("theirs/voice_switch");
    EXPECT_FALSE(voice.voiceEngine().isRemoteMuted(77));
    EXPECT_EQ(litBars("theirs"), 5);
}

} // namespace
