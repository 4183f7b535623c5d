#pragma once

#include "Options.h"
#include "accounts/Accounts.h"
#include "common/Log.h"
#include "common/Random.h"
#include "common/Scheduler.h"
#include "wire/Transport.h"

namespace standin {

/// What all the servers of one stand-in have in common.
struct Backend {
    const Options options;
    Transport transport{options.address};
    Log log{options.terminal};
    Scheduler scheduler;
    Random random{options.seed};
    Accounts accounts{options.dataFolder, random.fork()};

    /// The date, in whole seconds since 1970.
    std::int64_t now() const { return std::chrono::system_clock::to_time_t(options.wallClock()); }
};

} // namespace standin
