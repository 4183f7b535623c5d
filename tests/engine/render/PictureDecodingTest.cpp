/*
 * Follows packaged pictures from loading to the screen: a texture knows its size at once, workers
 * decode its pixels, the renderer uploads them over several frames, and a scene waiting to enter
 * is held back until they are ready. The tests drive this by hand, with awaitDecoding() for the
 * workers, step() for the stage and a draw for the uploads, and then compare pixels or counts. The
 * switches and counters of Texture are static and shared by the tests, so the fixture sets the
 * switches anew for each test and the counts are mostly taken as differences.
 */
#include "Window.h"
#include "base/MainQueue.h"
#include "base/MainThread.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/ColorLayer.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/StageTest.h"

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace engine;

namespace {

// Larger than Texture::mostPixelsAhead, as a test below asserts, so it fills the room for decoded
// pictures by itself.
constexpr const char* LARGE_PICTURE = "Hall/ui/main/bg_hall.png";

/// Two trays in different colours.
constexpr const char* FIRST = "Games/Ludo/ui/player/tray_0.png";
constexpr const char* SECOND = "Games/Ludo/ui/player/tray_2.png";

/// The stage drawn in a hidden window, as the view draws it.
class DrawnStage {
public:
    void draw()
    {
        DrawList list;
        // Readies what the coming scene will draw, in a frame that still shows the old one. It
        // stands ahead of the draw, so work done here is not counted as new in that draw.
        renderer_.prepare(stage().takeComingBatches());
        stage().record(list);
        renderer_.draw(list, WIDTH, HEIGHT);
    }
    int newCombinationsInLastDraw() const { return renderer_.newCombinationsInLastDraw(); }
    /// Draws a frame and reads it back.
    Bitmap frame()
    {
        draw();
        return renderer_.readPixels();
    }
    // A picture counts once it is wholly uploaded; one with just its first rows sent does not.
    std::size_t texturesHeld() const { return renderer_.texturesHeld(); }

private:
    static constexpr int WIDTH = 750;
    static constexpr int HEIGHT = 1334;

    /// The window comes first, for the renderer needs its GL context.
    platform::Window window_{{.size = {WIDTH, HEIGHT}, .hidden = true}};
    Renderer renderer_;
};

/// As in the program, where workers decode the packaged pictures.
class PictureDecodingTest : public StageTest {
protected:
    // The switches are static and outlast the test, so the destructor has to turn them off again
    // for the tests that follow.
    PictureDecodingTest() { runAsTheProgram(true); }
    ~PictureDecodingTest() override { runAsTheProgram(false); }

    /// Workers decode the pictures, and the frames have time to spare for readying what comes next.
    static void runAsTheProgram(bool does)
    {
        Texture::decodeInBackground(does);
        Stage::setHasFramesToSpare(does);
    }

    /// Steps and draws a frame at a time, giving the workers a moment in each, until `next` has entered.
    void drawUntilEntered(const Scene& next, DrawnStage& drawn)
    {
        for (int frames = 0; stage().scene() != &next; ++frames) {
            // Ends this method alone and not the test that called it, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(frames, 5000);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
            // Drawn after the step, also in the round in which the scene enters, so the last draw
            // is that scene's first frame.
            drawn.draw();
        }
    }
};

// Notes, at the moment it enters, whether its picture has been decoded, for a test to read
// afterwards. The sprite is a child of the scene, so the plain pointer stays good as long as it is
// not removed.
class EnteringScene : public Scene {
public:
    explicit EnteringScene(const std::string& picture) : sprite_(&add<Sprite>(picture)) {}
    explicit EnteringScene(TextureRef picture) : sprite_(&add<Sprite>())
    {
        // The size is read here because the next line moves the texture away.
        sprite_->setSize(picture->size()).setPosition(visibleCentre());
        sprite_->setTexture(std::move(picture));
    }

    bool wasDecodedOnEntry = false;

private:
    void onEnter() override { wasDecodedOnEntry = sprite_->picture().texture->isDecoded(); }

    Sprite* sprite_;
};

TEST_F(PictureDecodingTest, AWorkerDecodesThePixelsThatLoadingAtOnceWouldGive)
{
    Texture::decodeInBackground(false);
    const Bitmap atOnce = Texture::load(LARGE_PICTURE)->bitmap();
    // The reference from the line above is gone by now, so the texture can be let go. Were it
    // kept, the next load could hand back the pixels already decoded, and no worker would be put
    // to the test.
    Texture::releaseUnused();

    Texture::decodeInBackground(true);
    const TextureRef picture = Texture::load(LARGE_PICTURE);
    // Asked before the wait below, since the size has to be known while the pixels may still be
    // missing.
    EXPECT_EQ(picture->size(), (Size{static_cast<float>(atOnce.width), static_cast<float>(atOnce.height)}));
    Texture::awaitDecoding();
    EXPECT_TRUE(Texture::areAllDecoded());
    EXPECT_EQ(picture->bitmap().pixels, atOnce.pixels);
}

TEST_F(PictureDecodingTest, ABrokenPictureIsAFaultAndIsNeverDrawn)
{
    std::string broken = readFile(packagedPath(LARGE_PICTURE)).value();
    // A PNG states its size at the front, so half the file still gives the size though the picture
    // cannot be decoded in full.
    broken.resize(broken.size() / 2);
    packageFile("broken.png", broken);

    TextureRef picture;
    // Loading and waiting both happen inside, for the fault may come as late as the end of the
    // decoding.
    const auto faults = faultsOf([&] {
        picture = Texture::load("broken.png");
        Texture::awaitDecoding();
    });

    ASSERT_NE(picture, nullptr);
    // One matcher in ElementsAre also means exactly one fault: the same picture may not be
    // reported twice.
    EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr("broken.png")));
    EXPECT_EQ(picture->state(), Texture::State::Failed);
    EXPECT_EQ(picture->size(), Texture::load(LARGE_PICTURE)->size());
    show(make<Sprite>("broken.png")).setPosition(visibleCentre());
    DrawList list;
    stage().record(list);
    EXPECT_TRUE(list.batches().empty());
}

TEST_F(PictureDecodingTest, APictureIsNotDecodedAgainOnceItIsUploadedThoughAPieceIsThenSetOverIt)
{
    DrawnStage drawn;
    run(make<Scene>());
    // A piece from its atlas and, apart from it at first, the halo that marks a piece that may move.
    auto& piece = show(make<Sprite>("Games/Ludo/game/chess_0.png"));
    piece.setPosition(visibleCentre());
    auto& halo = show(make<Sprite>("Games/Ludo/game/circular_0.png"));
    halo.setPosition({100, 100}).setScale(0.8F).setOpacity(128);
    Texture::awaitDecoding();
    // The first draw is made even if the uploads already count as done, so that the stage has been
    // drawn at least once.
    for (int frames = 0; frames == 0 || !Texture::areAllUploaded(); ++frames) {
        ASSERT_LT(frames, 100);
        drawn.draw();
    }

    // The counter runs on through the whole program, so it is the difference that tells.
    const long decodedBefore = Texture::decodesOnMainThread();
    // From its far corner the halo goes under the piece, with -1 for its order. The two now
    // overlap and have to be drawn one after the other, which may not call for the pixels again.
    piece.addChild(&halo, -1);
    halo.setPosition(piece.size().centre());
    drawn.draw();
    EXPECT_EQ(Texture::decodesOnMainThread(), decodedBefore);
}

TEST_F(PictureDecodingTest, ASceneEntersOnceItsPicturesAreInWhileTheOneOnShowGoesOn)
{
    // A worker that is slow with the next scene's picture: it hands it over once the test lets it, or after
    // a second, so that a stage that waits for it, rather than going on with the scene on show, is seen.
    std::promise<Texture::Pixels> promise;
    const auto picture = std::make_shared<const Texture>(Size{64, 64}, "", promise.get_future());
    std::mutex mutex;
    std::condition_variable letGo;
    bool isLetGo = false;
    std::thread worker([&] {
        std::unique_lock lock(mutex);
        // The flag is checked under the lock before waiting, so a release that comes before this
        // thread has got here is not missed.
        letGo.wait_for(lock, std::chrono::seconds(1), [&] { return isLetGo; });
        promise.set_value(Texture::Pixels::of(Bitmap::blank(64, 64)));
        // The pixels are in the promise by now, but settle() changes the texture and so is left to
        // the main thread. The weak pointer keeps the waiting task from holding on to a texture
        // that nobody else uses.
        postToMainThread([weak = std::weak_ptr(picture)] {
            if (const TextureRef arrived = weak.lock())
                arrived->settle();
        });
    });

    Scene& shown = run(make<Scene>());
    auto& next = *make<EnteringScene>(picture);
    stage().replaceScene(&next);
    for (int frame = 0; frame < 3; ++frame) {
        step();
        EXPECT_EQ(stage().scene(), &shown) << "frame " << frame;
    }
    {
        const std::scoped_lock lock(mutex);
        isLetGo = true;
    }
    letGo.notify_one();
    // Joined before more frames run, so the task that settles the texture is already in the queue.
    // It also ends the thread before the mutex and the flag that it refers to.
    worker.join();

    for (int frames = 0; stage().scene() != &next && frames < 100; ++frames)
        step();
    // The loop above also gives up after 100 frames, so the entry has to be checked by itself.
    EXPECT_EQ(stage().scene(), &next);
    EXPECT_TRUE(next.wasDecodedOnEntry);
}

TEST_F(PictureDecodingTest, ASceneHasItsWordsDrawnBeforeItEntersSoItsFirstFrameMakesNoTexture)
{
    run(make<Scene>());
    auto& next = *make<EnteringScene>(LARGE_PICTURE);
    next.add<Label>("Welcome back", 30).setPosition(visibleCentre());
    stage().replaceScene(&next);
    for (int frames = 0; stage().scene() != &next; ++frames) {
        ASSERT_LT(frames, 5000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step();
    }

    // Counted after the entry and before the first recording: a label whose words were not drawn
    // yet would get its texture in that recording and raise the count.
    const int texturesOnEntry = Texture::liveCount();
    DrawList list;
    stage().record(list);
    EXPECT_EQ(Texture::liveCount(), texturesOnEntry);
}

TEST_F(PictureDecodingTest, AScenesManyWordsAreDrawnOverSeveralFramesBeforeItEnters)
{
    run(make<Scene>());
    auto& next = *make<EnteringScene>(LARGE_PICTURE);
    constexpr int lines = 40;
    for (int line = 0; line < lines; ++line)
        next.add<Label>("Line " + std::to_string(line) + " of the rules", 30)
            .setPosition({375, 30.0F * line});
    stage().replaceScene(&next);
    // With the picture decoded beforehand, the frames below are spent mainly on the words.
    Texture::awaitDecoding();

    int mostInAFrame = 0;
    for (int frames = 0; stage().scene() != &next; ++frames) {
        ASSERT_LT(frames, 100);
        const int before = Texture::liveCount();
        step();
        // Keeps the largest number of textures added by a single step, whichever step that was.
        mostInAFrame = std::max(mostInAFrame, Texture::liveCount() - before);
    }
    const int texturesOnEntry = Texture::liveCount();
    DrawList list;
    stage().record(list);
    EXPECT_EQ(Texture::liveCount(), texturesOnEntry);
    // Above 0, so the words were indeed made in these steps; below 20, half of the 40 lines, so no
    // single step made the bulk of them.
    EXPECT_GT(mostInAFrame, 0);
    EXPECT_LT(mostInAFrame, lines / 2);
}

TEST_F(PictureDecodingTest, ASceneReadiedInTheBackgroundDrawsNothingInAWayItsRendererHasNotMetBefore)
{
    // Software GL compiles a shader the first time it draws in a new way: that is left to the frames
    // before the scene enters.
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "readied in the background" : "entering at once");
        runAsTheProgram(inBackground);
        // A new renderer for each round, for one that had already drawn the first round's scenes
        // would have met their combinations.
        DrawnStage drawn;
        run(make<Scene>());
        stage().scene()->add<Sprite>(FIRST).setPosition(visibleCentre());
        // Makes a plain opaque sprite a combination that the renderer knows, so it is the
        // translucent and written parts of the next scene that can be new to it.
        drawn.draw();

        auto& next = *make<EnteringScene>(LARGE_PICTURE);
        next.add<ColorLayer>(colors::black.withAlpha(120));
        next.add<Label>("Welcome back", 30).setPosition(visibleCentre());
        next.add<Sprite>(SECOND).setPosition(visibleCentre()).setOpacity(128);
        stage().replaceScene(&next);
        ASSERT_NO_FATAL_FAILURE(drawUntilEntered(next, drawn));
        // The round without the background is the counter-check: the same scene has to bring new
        // combinations there, or the 0 here would prove nothing.
        if (inBackground)
            EXPECT_EQ(drawn.newCombinationsInLastDraw(), 0);
        else
            EXPECT_GT(drawn.newCombinationsInLastDraw(), 0);
        // Clears the stage while the round's renderer and window still exist.
        stage().clear();
    }
}

TEST_F(PictureDecodingTest, ASceneEntersOnceItsPicturesAreUploadedSoItsFirstFrameUploadsNone)
{
    DrawnStage drawn;
    run(make<Scene>());
    auto& next = *make<EnteringScene>(LARGE_PICTURE);
    // More than a frame may upload.
    const std::vector<const char*> others{"Games/Ludo/game/bg.png", "Games/Ludo/match/bg.png",
                                          "Hall/ui/login/bg_login.png"};
    for (const char* picture : others)
        next.add<Sprite>(picture).setPosition(visibleCentre());
    stage().replaceScene(&next);
    // However soon the workers are done, the uploads take several frames.
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, 100);
        Texture::awaitDecoding();
        step();
        // Leaves before the draw, so that the count below falls between the entry and the scene's
        // first frame.
        if (stage().scene() == &next)
            break;
        drawn.draw();
    }

    // Before its first frame.
    EXPECT_EQ(drawn.texturesHeld(), others.size() + 1);
    drawn.draw();
    EXPECT_EQ(drawn.texturesHeld(), others.size() + 1);
}

TEST_F(PictureDecodingTest, FreshPicturesAreUploadedAFewRowsAFrameAheadOfTheirUse)
{
    DrawnStage drawn;
    // The references are held until the end, so the textures stay alive while no node on the stage
    // uses them.
    const std::vector<TextureRef> pictures{Texture::load("Games/Ludo/game/bg.png"),
                                           Texture::load("Games/Ludo/match/bg.png"),
                                           Texture::load("Hall/ui/login/bg_login.png")};
    int frames = 0;
    // Both are asked, because a picture still being decoded may not yet be waiting for its upload.
    for (; !Texture::areAllDecoded() || !Texture::areAllUploaded(); ++frames) {
        ASSERT_LT(frames, 100);
        Texture::awaitDecoding();
        drawn.draw();
    }
    EXPECT_EQ(drawn.texturesHeld(), pictures.size());
    // A picture of the whole screen is more than twice what a frame sends.
    EXPECT_GT(frames, 2 * std::ssize(pictures));
}

TEST_F(PictureDecodingTest, WorkersDecodeNoFurtherAheadOfTheUploadsThanTheRoomAllows)
{
    DrawnStage drawn;
    // Each is larger than the room, so each waits until the one before is uploaded.
    const std::vector<const char*> paths{LARGE_PICTURE, "Games/Ludo/game/bg.png", "Games/Ludo/match/bg.png",
                                         "Hall/ui/login/bg_login.png"};
    std::vector<TextureRef> pictures;
    for (const char* path : paths)
        pictures.push_back(Texture::load(path));
    // Without this the test would be empty: were the pictures smaller than the room, several could
    // rightly be decoded ahead.
    ASSERT_GT(pictures.front()->size().width * pictures.front()->size().height,
              static_cast<float>(Texture::mostPixelsAhead));

    long mostAhead = 0;
    for (int frames = 0; !Texture::areAllDecoded() || !Texture::areAllUploaded(); ++frames) {
        ASSERT_LT(frames, 100);
        Texture::awaitDecoding();
        const long decoded = std::ranges::count_if(pictures, &Texture::isDecoded);
        // Decoded less uploaded is what waits in memory. It is taken after the workers are done
        // and before the draw makes room, when it is at its largest.
        mostAhead = std::max(mostAhead, decoded - static_cast<long>(drawn.texturesHeld()));
        drawn.draw();
    }
    // Exactly one: with none ahead there would be nothing to upload, and with two the limit would
    // not have held.
    EXPECT_EQ(mostAhead, 1);
    EXPECT_EQ(drawn.texturesHeld(), pictures.size());
}

TEST_F(PictureDecodingTest, APictureAskedForItsPixelsWhileItWaitsForRoomIsDecodedThen)
{
    DrawnStage drawn;
    const TextureRef first = Texture::load(LARGE_PICTURE);
    const TextureRef waiting = Texture::load("Games/Ludo/game/bg.png");
    Texture::awaitDecoding();
    // The wait returns though this picture is still undecoded: the first fills the room, and no
    // draw has uploaded it.
    ASSERT_FALSE(waiting->isDecoded());

    Texture::decodeInBackground(false);
    const Bitmap atOnce = Texture::decode(readFile(packagedPath("Games/Ludo/game/bg.png")).value())->bitmap();
    // Asking for the pixels decodes them on the spot, without waiting for room, and they have to
    // match those of a separate texture made from the same bytes.
    EXPECT_EQ(waiting->bitmap().pixels, atOnce.pixels);
}

TEST_F(PictureDecodingTest, APictureUploadedABandAtATimeShowsWholeAndAsItWasDecoded)
{
    DrawnStage drawn;
    // A copy under a name of its own, so that the file behind the name can be exchanged halfway
    // through the upload.
    packageFile("banded.png", readFile(packagedPath(LARGE_PICTURE)).value());
    const TextureRef picture = Texture::load("banded.png");
    Texture::awaitDecoding();
    drawn.draw(); // a frame that sends its first rows
    // Some rows have been sent, but the picture is not whole yet and so is not counted.
    EXPECT_EQ(drawn.texturesHeld(), 0U);

    // Were its pixels read again for the other rows, they would be another picture's.
    packageFile("banded.png", readFile(packagedPath("Hall/ui/login/bg_login.png")).value());
    auto& sprite = show(make<Sprite>("banded.png"));
    sprite.setPosition(visibleCentre());
    // The sprite is now on show, so this one frame has to have the remaining rows as well, and not
    // just the next few.
    const Bitmap banded = drawn.frame();
    sprite.setTexture(Texture::decode(readFile(packagedPath(LARGE_PICTURE)).value()));
    EXPECT_EQ(banded.pixels, drawn.frame().pixels);
}

TEST_F(PictureDecodingTest, TheFirstSceneEntersAtOnce)
{
    stage().replaceScene(make<EnteringScene>(LARGE_PICTURE));
    // No scene is on show that could go on meanwhile, so a single step has to be enough, whether
    // or not the picture is decoded.
    step();
    EXPECT_NE(stage().scene(), nullptr);
}

TEST_F(PictureDecodingTest, APictureShownShrunkAndThenWholeIsDecodedOnce)
{
    Texture::decodeInBackground(false); // nothing is uploaded ahead
    DrawnStage drawn;
    packageFile("zoom.png", readFile(packagedPath(FIRST)).value());
    auto& sprite = show(make<Sprite>("zoom.png"));
    // Shown at a quarter of its size first, so that a shrunken copy could be all that is made of
    // it.
    sprite.setPosition(visibleCentre()).setScale(0.25F);
    drawn.frame();

    // Were it read again, the whole picture would be the other one.
    packageFile("zoom.png", readFile(packagedPath(SECOND)).value());
    sprite.setScale(1);
    const Bitmap whole = drawn.frame();
    // The picture under its own name gives the frame to compare with, since the file behind
    // "zoom.png" has been exchanged by now.
    sprite.setFile(FIRST);

    EXPECT_EQ(whole.pixels, drawn.frame().pixels);
}

TEST_F(PictureDecodingTest, PicturesShownWholeAndThenShrunkTogetherAreDecodedOnce)
{
    Texture::decodeInBackground(false);
    DrawnStage drawn;
    packageFile("zoom.png", readFile(packagedPath(FIRST)).value());
    packageFile("zoom2.png", readFile(packagedPath(SECOND)).value());
    auto& sprite = show(make<Sprite>("zoom.png"));
    sprite.setPosition({200, 600});
    auto& other = show(make<Sprite>("zoom2.png"));
    other.setPosition({500, 600});
    drawn.frame();

    // Were they read again, their halved copies would be made of each other.
    packageFile("zoom.png", readFile(packagedPath(SECOND)).value());
    packageFile("zoom2.png", readFile(packagedPath(FIRST)).value());
    // Both shrink in the same frame, so their smaller copies are called for together and may not
    // be mixed up.
    sprite.setScale(0.3F);
    other.setScale(0.2F);
    const Bitmap shrunk = drawn.frame();
    // Never shown whole, so halved from their own pixels.
    sprite.setFile(FIRST);
    other.setFile(SECOND);
    const Bitmap expected = drawn.frame();

    int largest = 0;
    for (std::size_t pixel = 0; pixel < shrunk.pixels.size(); ++pixel) {
        // A pixel holds four channels of 8 bits: with a shift of 8, 0x11223344 gives 0x33.
        for (int shift = 0; shift < 32; shift += 8) {
            const auto channel = [&](const Bitmap& bitmap) {
                return static_cast<int>(bitmap.pixels[pixel] >> shift & 0xFF);
            };
            largest = std::max(largest, std::abs(channel(shrunk) - channel(expected)));
        }
    }
    // The two frames reach their halved copies in different ways, so small differences in rounding
    // are let through, up to 8 of 255 in a channel.
    EXPECT_LE(largest, 8);
}

TEST(MainThreadTest, ATextureOrTheNodeTreeUsedOnAnotherThreadEndsTheProgram)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the checks are left out without assertions";
#endif
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, which is the sounder way where threads are in play.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* name;
        std::function<void()> deed;
    } cases[] = {
        {"a texture ended by a worker",
         [] {
             auto texture = std::make_shared<Texture>(Bitmap::blank(2, 2));
             // The reference is moved and not copied, so the worker holds the last one and the
             // texture ends on its thread. The lambda is mutable because reset() changes what it
             // holds.
             std::thread([held = std::move(texture)]() mutable { held.reset(); }).join();
         }},
        {"a node added by a worker",
         [] {
             const Handle<> parent = handleOf(*make<Node>());
             Node* child = make<Node>();
             std::thread([&] { parent->addChild(child); }).join();
         }},
    };
    for (const auto& each : cases) {
        // The block runs in a child process, which first declares its own main thread, so that the
        // thread started by the deed is a foreign one. The child has to die with a message that
        // contains the given words.
        EXPECT_DEATH(
            {
                becomeMainThread();
                each.deed();
            },
            "the main thread's")
            << each.name;
    }
}

} // namespace
