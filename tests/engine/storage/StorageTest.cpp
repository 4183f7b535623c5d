/*
 * Tests what reaches the disk and what comes back: files replaced whole, a key-value store that
 * saves itself as frames pass, writes left to a worker, and the parsing of JSON and property
 * lists. Failures are made with the write gate, a function consulted at the steps of a write,
 * which fails the step by returning false. The gate and the background mode outlast the code that
 * sets them, so whoever sets one has to put it back.
 */
#include "storage/BackgroundWrites.h"
#include "storage/Files.h"
#include "storage/Json.h"
#include "storage/JsonFileReading.h"
#include "storage/KeyValueStore.h"
#include "storage/PropertyList.h"
#include "support/StageTest.h"

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <future>

using namespace engine;
namespace fs = std::filesystem;
using StorageTest = StageTest;

TEST_F(StorageTest, NoPathLeadsOutOfItsFolder)
{
    const fs::path outside = scratchFolder / "outside";
    ASSERT_TRUE(replaceFile(outside, "private"));

    // A climb at the start, a climb hidden behind a folder, an absolute path and an empty one. The
    // absolute path names a file that exists, so its refusal cannot come from the file being
    // absent.
    for (const std::string& path : std::vector<std::string>{"../outside", "a/../../outside", outside, ""}) {
        EXPECT_FALSE(readWritableFile(path)) << path;
        EXPECT_FALSE(writeWritableFile(path, "changed")) << path;
        EXPECT_EQ(packagedPath(path), "") << path;
    }
}

TEST_F(StorageTest, AWriteThatFailsAtAnyStepSaysSoAndLeavesTheOldFile)
{
    ASSERT_TRUE(writeWritableFile("saves/game", "old"));
    for (const WriteStep failing :
         {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        // Each turn lets the other three steps pass, so the write stops at a different point every
        // time.
        setWriteGate([failing](WriteStep step) { return step != failing; });
        EXPECT_FALSE(writeWritableFile("saves/game", "new"));
        EXPECT_EQ(readWritableFile("saves/game"), "old");
        // A single entry in the folder means that the failed write left no temporary file beside
        // the old one.
        EXPECT_EQ(std::distance(fs::directory_iterator(writablePath("saves")), {}), 1);
    }
    setWriteGate({});
}

TEST_F(StorageTest, TheStoreIsPrivateAndSavesItselfByTheNextFrame)
{
    store().setString("token", "a\"\xFF"); // a stray byte is kept as U+FFFD, so the file stays JSON
    store().setInt("id", -5);
    step();
    EXPECT_EQ(fs::status(writablePath("store.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    restart();
    EXPECT_EQ(store().getString("token"), "a\"\uFFFD");
    EXPECT_EQ(store().getInt("id"), -5);
    // The token is text, so asking for it as a number gives the fallback that was passed in.
    EXPECT_EQ(store().getInt("token", 9), 9);
}

TEST_F(StorageTest, AStoreWrittenBetweenFramesIsOnTheDiskByTheNextAndAFailedWriteIsMadeAgain)
{
    // Looks at the file and not at the store's memory. A file that is missing or does not parse
    // gives a default Value, so the comparison fails without an exception.
    const auto stored = [] {
        return parseJson(readWritableFile("store.json").value_or("")).value_or(Value());
    };
    store().setInt("id", 1);
    KeyValueStore::startWritingBetweenFrames();
    step();
    EXPECT_EQ(stored()["id"], Value(1));

    setWriteGate([](WriteStep) { return false; });
    store().setInt("id", 2);
    KeyValueStore::startWritingBetweenFrames();
    step();
    // The refused write leaves 1 in the file while the store goes on holding 2, which the flush
    // below has to write.
    EXPECT_EQ(stored()["id"], Value(1));
    setWriteGate({});
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(stored()["id"], Value(2));
}

namespace {

/// A disk that is full until `free()`; it counts the writes that were tried.
class FullDisk {
public:
    // The gate holds `this`, so the object must not be copied and has to take the gate away when
    // it dies. Only Create is counted, which makes the number one of attempts and not of steps.
    FullDisk()
    {
        setWriteGate([this](WriteStep step) {
            tries_ += step == WriteStep::Create ? 1 : 0;
            return !isFull_;
        });
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setWriteGate({}); }

    void free() { isFull_ = false; }
    int tries() const { return tries_; }

private:
    // Both are atomic because the gate may run on the worker while the test thread frees the disk
    // or reads the count.
    std::atomic<bool> isFull_ = true;
    std::atomic<int> tries_ = 0;
};

class WritingStorageTest : public StorageTest, public testing::WithParamInterface<bool> {
protected:
    /// Whether writes are left to a worker and the store writes between frames, as in the program.
    bool isInBackground() const { return GetParam(); }

    void SetUp() override { writeInBackground(isInBackground()); }
    void TearDown() override
    {
        // The mode is switched off before the base class tears down, so the next test does not
        // inherit it.
        writeInBackground(false);
        StorageTest::TearDown();
    }

    /// Runs frames as the host does, the writes of each ending while it sleeps.
    void frames(float seconds)
    {
        // Rounding keeps a frame from being lost when the division comes out just below a whole
        // number.
        for (long frame = std::lround(seconds / FRAME); frame > 0; --frame) {
            step();
            if (isInBackground())
                KeyValueStore::startWritingBetweenFrames();
            // Ending each frame's writes before the next begins keeps the number of tries
            // independent of the worker's speed.
            awaitBackgroundWrites();
        }
    }

    /// What a kill would leave, read past the store and the writes under way.
    std::string onDisk(std::string_view path) { return readFile(writablePath(path)).value_or(""); }
};

// Each test of the suite runs twice, with false for writes made at once and true for writes left
// to the worker.
INSTANTIATE_TEST_SUITE_P(AtOnceAndInTheBackground, WritingStorageTest, testing::Bool());

} // namespace

TEST_P(WritingStorageTest, AStoreWriteThatFailedIsMadeAgainAfterAPauseUntilItLands)
{
    {
        FullDisk disk;
        store().setInt("language", 1);
        if (isInBackground())
            KeyValueStore::startWritingBetweenFrames(); // the frame that set it has been drawn
        frames(0.9F);
        EXPECT_EQ(disk.tries(), 1);
        frames(7);
        EXPECT_GE(disk.tries(), 3);
        // In the 7.9 seconds so far there must be at least two repeats and at most four, which
        // rules out a new try in every frame.
        EXPECT_LE(disk.tries(), 5) << "a full disk is asked seldom";

        disk.free();
        frames(5);
    }
    EXPECT_EQ(parseJson(onDisk("store.json")).value_or(Value())["language"], Value(1));
}

TEST_P(WritingStorageTest, ATableWriteThatFailedIsMadeAgainUnlessANewerOneWasAskedFor)
{
    {
        FullDisk disk;
        writeWritableFileInBackground("tables/rates", "first");
        frames(1.5F); // the first has failed twice, and waits longer
        writeWritableFileInBackground("tables/rates", "second");
        frames(0.2F);
        disk.free();
        // One second is enough for the newer text to land. The ten after the check give a repeat
        // of the older text time to come, were it still waiting.
        frames(1);
        EXPECT_EQ(onDisk("tables/rates"), "second");
        frames(10);
    }
    EXPECT_EQ(onDisk("tables/rates"), "second") << "an old text landed over a newer one";
}

TEST_F(StorageTest, AWriteInTheBackgroundLeavesTheFrameAndNobodyReadsWhatItReplaces)
{
    // The first write is held at the disk; the second would land before it, were they not in order.
    std::promise<void> disk;
    std::atomic<int> writesStarted = 0;
    setWriteGate([held = disk.get_future().share(), &writesStarted](WriteStep step) {
        // Only the first write is held, and for two seconds at most, so a write made on the test's
        // own thread would slow the test down but not hang it.
        if (step == WriteStep::Create && writesStarted++ == 0)
            held.wait_for(std::chrono::seconds(2));
        return true;
    });
    writeInBackground(true);
    writeWritableFileInBackground("tables/rates", "first");
    writeWritableFileInBackground("tables/rates", "second");

    // Both calls have returned and nothing has landed, so the caller was not held up and the
    // second write did not overtake the first.
    EXPECT_FALSE(fs::exists(writablePath("tables/rates")));
    disk.set_value();
    // Reading has to give the newest text asked for, whether or not the worker has got that far.
    EXPECT_EQ(readWritableFile("tables/rates"), "second");
    writeInBackground(false);
    // The gate refers to a local counter, so it has to go before the test returns.
    setWriteGate({});
}

TEST_F(StorageTest, ADamagedStoreIsSetAside)
{
    // The first text is cut short, the second is complete but holds bytes that are not UTF-8. Both
    // carry an id of 7, so a store that salvaged a part would show 7 and not 0.
    for (const std::string damaged : {R"({"id":7,"tok)", "{\"id\":7,\"token\":\"\xC3\x28\"}"}) {
        ASSERT_TRUE(writeWritableFile("store.json", damaged));
        restart();
        EXPECT_EQ(store().getInt("id"), 0);
        EXPECT_EQ(readWritableFile("store.json.damaged"), damaged);
        // Without this the next turn could find the file set aside by the turn before.
        fs::remove(writablePath("store.json.damaged"));
    }
}

TEST_F(StorageTest, WhatStandsAtTheStoresNameAndIsNoRegularFileIsSetAsideUnread)
{
    const fs::path other = scratchFolder / "other.json";
    ASSERT_TRUE(replaceFile(other, R"({"id":7})"));
    const fs::path name = writablePath("store.json");
    const std::vector<std::pair<std::string, std::function<void()>>> strangers = {
        {"a link", [&] { fs::create_symlink(other, name); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }}, // reading it would wait for ever
        {"a folder", [&] { fs::create_directory(name); }},
    };
    for (const auto& [what, make] : strangers) {
        make();
        restart();
        // The link leads to a good store with an id of 7, so 0 shows that it was not followed.
        EXPECT_EQ(store().getInt("id"), 0) << what;
        // The status is that of the entry itself; a plain check for existence would follow a link
        // to its target.
        EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << what;
        EXPECT_TRUE(fs::exists(fs::symlink_status(writablePath("store.json.damaged")))) << what;
        fs::remove_all(writablePath("store.json.damaged"));
    }
    EXPECT_EQ(readFile(other), R"({"id":7})");
}

TEST_F(StorageTest, JsonComesBackAsItWentAndNonsenseGivesNothing)
{
    // These are things a careless round trip loses: keys out of alphabetical order, an integer one
    // above 2 to the 53rd and so beyond the exact range of a double, an escaped zero character and
    // empty containers.
    const std::string text = R"({"z":[1,-9007199254740993,0.5,true,null,{}],"a":"\u0000م\n","e":[]})";
    EXPECT_EQ(toJson(parseJson(text).value()), text);

    // The brackets match, but they nest a hundred thousand deep, which would overflow the stack of
    // a parser that recurses without a limit.
    const std::string abyss = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& bad : std::vector<std::string>{"", "{", "[1,]", "{} {}", "1e999", abyss})
        EXPECT_FALSE(parseJson(bad)) << bad.substr(0, 20);
}

TEST_F(StorageTest, JsonIsUtf8BothWays)
{
    // Text that is not UTF-8, as raw bytes or as escapes, is refused wherever it stands.
    for (const std::string bad : {"\"\xC3\x28\"", "{\"\xC3\x28\":1}", "[\"a\xFF\"]", "\"\xC0\x80\"",
                                  "\"\xED\xA0\x80\"", R"("\uDC00")", R"("\uD800x")"})
        EXPECT_FALSE(parseJson(bad)) << bad;
    // The two escapes after the first are halves of one surrogate pair and have to join into a
    // single character. A half standing alone is refused above.
    EXPECT_EQ(parseJson(R"(["\u00e9\uD83D\uDE00"])"), Value(Value::Array{"\u00e9\U0001F600"}));

    // What is written is JSON that reads back, with U+FFFD in place of each stray byte.
    const Value broken = Value::dictionary({{"\xC3\x28", Value::Array{"a\xFF\xFE", "\xF0\x9F\x98"}}});
    const std::string written = toJson(broken);
    // The byte C3 wants a continuation and 28 is a plain bracket, so one mark replaces C3 and the
    // bracket stays. The last text is a four-byte character cut to three bytes, which gives three
    // marks.
    EXPECT_EQ(written, "{\"\uFFFD(\":[\"a\uFFFD\uFFFD\",\"\uFFFD\uFFFD\uFFFD\"]}");
    EXPECT_TRUE(parseJson(written));
}

TEST_F(StorageTest, APropertyListKeepsItsOrderAndABadOneIsAFault)
{
    const auto list = parsePropertyList(R"(<plist><dict>
        <key>z</key><string> </string> <!-- a remark -->
        <key>a</key><array><integer>-3</integer><real>1.5</real><true/><dict> </dict></array>
    </dict></plist>)");
    // The space inside a string is kept, while the remark and the white space between elements
    // vanish, so the dictionary holding only a space is empty.
    EXPECT_EQ(toJson(list.value()), R"({"z":" ","a":[-3,1.5,true,{}]})");

    EXPECT_FALSE(parsePropertyList("<plist><dict><key>lonely</key></dict></plist>"));
    EXPECT_FALSE(parsePropertyList("<plist><integer>3x</integer></plist>"));
    // Parsing reports failure through its empty result, whereas loading a file raises a fault that
    // names the path.
    EXPECT_THAT(faultsOf([] { loadPropertyList("Config/none.plist"); }),
                testing::ElementsAre(testing::HasSubstr("Config/none.plist")));
}

TEST_F(StorageTest, AFileReadAheadGivesWhatItHoldsWhenTakenEvenIfItChangedMeanwhile)
{
    ASSERT_TRUE(writeWritableFile("games.txt", R"({"a":1})"));
    // All four readings begin before the changes below, and each meets a different fate by the
    // time it is taken.
    JsonFileReading unchanged("games.txt");
    JsonFileReading replaced("games.txt");
    JsonFileReading created("new.txt");
    JsonFileReading damaged("games.txt");
    ASSERT_TRUE(writeWritableFile("new.txt", R"({"b":2})"));
    EXPECT_EQ(unchanged.take(), Value::dictionary({{"a", 1}}));
    // The value is handed over once; taking it again gives nothing.
    EXPECT_EQ(unchanged.take(), std::nullopt);

    ASSERT_TRUE(writeWritableFile("games.txt", R"({"a":1,"c":3})"));
    // The reading began when the file held only `a`, so an answer kept from then would lack `c`.
    EXPECT_EQ(replaced.take(), Value::dictionary({{"a", 1}, {"c", 3}}));
    EXPECT_EQ(created.take(), Value::dictionary({{"b", 2}}));

    ASSERT_TRUE(writeWritableFile("games.txt", "{\"cut"));
    // The text was good when the reading began, but what counts is the file as it is when taken.
    EXPECT_EQ(damaged.take(), std::nullopt);
    EXPECT_EQ(JsonFileReading("missing.txt").take(), std::nullopt);
}
