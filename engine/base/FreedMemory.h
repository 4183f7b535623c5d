#pragma once

namespace engine {

/// Hands the memory that has been freed back to the system. The C library keeps what is freed for later
/// allocations, in a pool for each thread that allocated it, so after a scene's pictures have gone most of
/// it would stay resident: the workers decoded them, and the main thread allocates elsewhere. It takes a
/// millisecond or two, and may run on any thread.
void returnFreedMemory();

} // namespace engine
