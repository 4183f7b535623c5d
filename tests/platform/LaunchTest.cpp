/*
 * Runs the launcher as a process of its own with one bad option or file at a time, and checks that
 * it exits with 1 and prints a single line that names the trouble.
 */
#include "storage/Files.h"
#include "support/StageTest.h"

#include <sys/wait.h>

namespace {

using LaunchTest = StageTest;

TEST_F(LaunchTest, BadInputGivesOneClearLineAndAFailingExit)
{
    ASSERT_TRUE(engine::replaceFile(scratchFolder / "broken.plist", "<plist><dict>"));
    ASSERT_TRUE(engine::replaceFile(scratchFolder / "empty.plist", "<plist><dict/></plist>"));
    // Pairs arguments with a part of the expected line. The insets 600 and 100 exceed the window's
    // height of 667, and no folder can be made below empty.plist, which is a file.
    const std::pair<std::string, std::string> cases[] = {
        {"--fullscreen", "unknown option --fullscreen"},
        {"--size", "--size needs a value"},
        {"--size 750x", "--size WxH"},
        {"--size 0x99999999999", "--size WxH"},
        {"--safe-area -1,0", "--safe-area TOP,BOTTOM"},
        {"--size 375x667 --safe-area 600,100", "leaves nothing"},
        {"--config missing.plist", "missing.plist cannot be read"},
        {"--config broken.plist", "broken.plist is not a property list"},
        {"--config empty.plist", "apiHost"},
        {"--data empty.plist/below", "cannot make the data folder"},
    };

    const std::string launcher = std::filesystem::canonical("/proc/self/exe").replace_filename("quontaplay");
    for (const auto& [arguments, complaint] : cases) {
        SCOPED_TRACE(arguments);
        // The arguments stand outside the quotes so that the shell splits them, and the cd lets
        // their relative names be found in the scratch folder.
        const std::string command = "cd '" + scratchFolder.string() + "' && SDL_VIDEODRIVER=offscreen '" +
                                    launcher + "' --data data " + arguments + " >output 2>&1";
        const int status = std::system(command.c_str());
        const std::string output = engine::readFile(scratchFolder / "output").value_or("");

        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_THAT(output, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

} // namespace
