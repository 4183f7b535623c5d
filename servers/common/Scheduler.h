#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>

namespace standin {

/// Names a timer. The default names none.
struct TimerId {
    double due = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const TimerId&) const = default;
};

/// The servers' one clock. Timers are set through `Timers`.
class Scheduler {
public:
    /// Runs what falls due in order, each at its own moment, so that one long step equals many short ones.
    void advance(double seconds);

private:
    friend class Timers;

    struct Job {
        const void* owner;
        std::function<void()> run;
    };

    std::map<TimerId, Job> jobs_;
    double now_ = 0;
    std::uint64_t lastSerial_ = 0;
};

/// The timers of one owner, which end with it.
class Timers {
public:
    explicit Timers(Scheduler& scheduler) : scheduler_(scheduler) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// Runs `job` once, `seconds` from now. The job may destroy its owner.
    TimerId after(double seconds, std::function<void()> job);
    /// Harmless for a timer that has run or was never set.
    void cancel(TimerId timer) { scheduler_.jobs_.erase(timer); }
    void cancelAll();

private:
    Scheduler& scheduler_;
};

} // namespace standin
