#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

/// One of the built programs, running with the frame probe for as long as this object lives.
class ProbedProgram {
public:
    /// A window with its GL context, and nothing else. Its first frame is only cleared; its second has a
    /// picture.
    /// With a `display`, its window is a real one there.
    static ProbedProgram bareWindow(const std::string& display = {});
    /// The same window started as the game is, by the same JVM, with the game's library loaded. Its second
    /// frame has the picture.
    static ProbedProgram hostedBareWindow();
    /// The game with its JVM, freshly installed, which no server answers.
    static ProbedProgram game(const std::string& display = {});
    /// The same with the data in `folder`/data, against the servers at `address`. The folder goes with it.
    /// With a `display`, its window is a real one there.
    static ProbedProgram game(const std::filesystem::path& folder, const std::string& address,
                              const std::string& display = {});

    ProbedProgram(const ProbedProgram&) = delete;
    ProbedProgram& operator=(const ProbedProgram&) = delete;
    ~ProbedProgram();

    /// From the launch until the first frame had been shown, which was before the constructor returned.
    double millisecondsToFirstFrame() const { return millisecondsToFirstFrame_; }
    /// Takes note of one more frame; false if none is shown within `patience`.
    bool awaitFrame(std::chrono::milliseconds patience) const;
    /// Takes note of the frames shown since the last call, and returns how many they are.
    int takeFrames() const;
    /// The processor time of all its threads so far.
    double cpuMilliseconds() const;
    double peakMegabytes() const;
    pid_t processId() const { return process_; }
    /// The milliseconds of each frame's work so far after the first, shown or not, as its main thread saw
    /// them.
    std::vector<double> frameMilliseconds() const;

private:
    ProbedProgram(std::vector<std::string> command, std::filesystem::path folder);
    void launch(std::vector<std::string> command);
    void end();

    /// Removed at the end.
    std::filesystem::path folder_;
    pid_t process_ = 0;
    int frames_ = -1;
    /// Where the probe writes the frames' work, removed at the end.
    std::filesystem::path frameWork_;
    double millisecondsToFirstFrame_ = 0;
};
