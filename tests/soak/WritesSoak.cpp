/*
 * Interrupts each kind of write to the disk at every one of its steps, and checks that the next
 * start finds either the old content or the new, never a mixture. `meetAtEveryStep` first makes a
 * write undisturbed to count its steps and learn its result, then repeats it from a kept copy of
 * the folder, once per step. The mishap is either a disk that starts to fail or a process that is
 * killed. Both work through the write gate, which is asked before a step and can refuse it.
 */
#include "Games/Ludo/Positions.h"
#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Hall/lobby/SignInDay.h"
#include "core/services/LanguageInfo.h"
#include "core/services/SoundManager.h"
#include "soak/Share.h"
#include "storage/Files.h"
#include "storage/Json.h"
#include "storage/KeyValueStore.h"
#include "support/GameTest.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;

LDLocalRecordManager& records()
{
    return *LDLocalRecordManager::getInstance();
}

PlayerLoginInfo& login()
{
    return *PlayerLoginInfo::getInstance();
}

// Throws if there is no saved game, so the writes that use it stand after those that save one.
std::string oldestKey()
{
    return records().getRecordList().asDictionary().at(0).first;
}

void saveNewGame()
{
    std::ignore = records().addRecord("New", LDGAME_MODEL::QUICK, 1, true, positionOf(4).players, {});
}

void saveOverOldGame()
{
    std::ignore = records().updateRecord(oldestKey(), "Later", LDGAME_MODEL::CLASSIC, 0, false,
                                         positionOf(3).players, {4});
}

struct Write {
    const char* name;
    void (*deed)();
    /// Whether the write is on the disk once the deed returns, or only once its frame has ended.
    bool isAtOnce = true;
};

/// Each is made on top of those before it.
const Write WRITES[] = {
    {"the first login", [] { login().setInfo(7, "first"); }},
    {"another login", [] { login().setInfo(8, "second"); }},
    {"the visitor flag", [] { login().setIsGuest(!login().getIsGuest()); }},
    {"the language", [] { LanguageInfo::getInstance()->setLanguage(LanguageInfo::Language::Arabic); }},
    {"the music switch", [] { SoundManager::getInstance()->setMusicSwitch(false); }},
    {"the effects switch", [] { SoundManager::getInstance()->setEffectSwitch(false); }},
    {"the day of the sign-in", [] { std::ignore = claimTodaysSignInCheck(); }, false},
    {"the first saved game", saveNewGame},
    {"another saved game", saveNewGame},
    {"a game saved again", saveOverOldGame},
    {"a deleted game", [] { std::ignore = records().removeRecord(oldestKey()); }},
    {"the logout", [] { login().removeToken(); }},
};

class WritesSoak : public FirstRunTest {
public:
    /// Makes the write, which meets trouble at the step of that number.
    using Mishap = void (WritesSoak::*)(const Write&, int step);

    void meetAtEveryStep(Mishap mishap, const char* figure)
    {
        for (const Write& write : WRITES) {
            // Kept before the trial run below, which makes the write for real.
            keepFolder();
            const std::string before = contentAtNextStart();
            const int steps = stepsOf(write);
            const std::string after = contentAtNextStart();
            // With equal contents the checks below could not tell a lost write from one that was
            // made.
            ASSERT_NE(before, after) << write.name;

            // The last mishap comes once the write has been made.
            for (int step = 0; step <= steps; ++step) {
                // With three steps the mishaps are 0 to 3: number 0 lets no step through, number 3
                // lets all of them through.
                SCOPED_TRACE(testing::Message() << write.name << ", step " << step);
                restoreFolder();
                (this->*mishap)(write, step);
                count(figure);
                const std::string found = contentAtNextStart();
                EXPECT_THAT(found, AnyOf(before, after));
                if (step == steps) {
                    EXPECT_EQ(found, after) << "the write was made, but is not on the disk";
                }
                // Made again only if it was lost. A second go at the visitor flag would switch it
                // back, and a second new game would add one too many. Either way the folder ends
                // with the write made, ready for the next one in the list.
                if (found == before)
                    finish(write);
                EXPECT_EQ(contentAtNextStart(), after) << "what was left behind is in the way";
            }
        }
    }

    /// The disk stays broken until the process has ended.
    void failAt(const Write& write, int step)
    {
        // For a `step` of 2 the gate answers yes, yes, and from then on no, as the number keeps
        // falling below zero.
        setWriteGate([&step](WriteStep) { return step-- > 0; });
        finish(write);
        setWriteGate({});
    }

    void dieAt(const Write& write, int step)
    {
        // Only the child is killed. It shares the folder with the test but has its own copy of the
        // memory.
        const pid_t child = fork();
        if (child == 0) {
            // SIGKILL cannot be caught, so `raise` does not return, and the comparison only gives
            // the expression its type.
            setWriteGate([&step](WriteStep) { return step-- > 0 || std::raise(SIGKILL) != 0; });
            make(write);
            // Reached when the gate let every step through. The child must end here too, or it
            // would go on running the tests as a second process.
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

private:
    /// Makes the write, up to the moment when it should be on the disk.
    void make(const Write& write)
    {
        write.deed();
        // A write that waits for the end of its frame gets that frame here, so its steps are
        // counted and disturbed as well.
        if (!write.isAtOnce)
            step(0);
    }

    /// Makes the write, and ends the game in good order.
    void finish(const Write& write)
    {
        make(write);
        step(0);
        restart();
    }

    /// Those of the making alone: what the end of the game writes is not counted.
    int stepsOf(const Write& write)
    {
        int steps = 0;
        // Always true, so this gate counts the steps without stopping one.
        setWriteGate([&steps](WriteStep) { return ++steps > 0; });
        make(write);
        setWriteGate({});
        step(0);
        restart();
        return steps;
    }

    std::string contentAtNextStart()
    {
        // Forces the values to come from the disk and not from memory.
        restart();
        const SoundManager& sound = *SoundManager::getInstance();
        // Everything stored is compared at once, so a write that spoils another one's data is
        // noticed too.
        const Value content = Value::Array{login().getIdx(),
                                           login().getToken(),
                                           login().getIsGuest(),
                                           LanguageInfo::getInstance()->isArabic(),
                                           sound.getMusicStatus(),
                                           sound.getEffectStatus(),
                                           store().getString("key_sign"),
                                           records().getRecordList()};
        // The next write then begins in a newly started game.
        restart();
        return toJson(content);
    }

    static void copyFolder(const fs::path& from, const fs::path& to)
    {
        // Files that are only in the target would otherwise survive, and a plain `copy` fails on
        // those that already exist.
        fs::remove_all(to);
        fs::copy(from, to);
    }

    void keepFolder() const { copyFolder(scratchFolder / "data", scratchFolder / "kept"); }
    void restoreFolder() const { copyFolder(scratchFolder / "kept", scratchFolder / "data"); }
};

} // namespace

TEST_F(WritesSoak, AWriteThatFailsLeavesTheOldContentOrTheNew)
{
    // After the failure the game still ends in good order, with the disk refusing writes until
    // then.
    meetAtEveryStep(&WritesSoak::failAt, "steps at which a write failed");
}

TEST_F(WritesSoak, AProcessThatIsKilledLeavesTheOldContentOrTheNew)
{
    // Here nothing gets a chance to tidy up, as the process ends in the middle of the write.
    meetAtEveryStep(&WritesSoak::dieAt, "steps at which the process was killed");
}
