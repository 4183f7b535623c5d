#pragma once

namespace engine {

/// Hands the memory that has been freed back to the system. The C library keeps what is freed for later
/// allocations, in a pool for each thread that allocated it, so after a scene's pictures have gone most of
/// it would stay resident: the workers decoded them, and the main thread allocates elsewhere. It takes a
/// millisecond or two, and may run on any thread.
void returnFreedMemory();

/// Has a worker return the freed memory soon, once however often it is asked while it is at it. For the
/// frames of a change of scene, which free and take several megabytes each, so that what one frees is not
/// still resident while the next takes more; and for the frame after a scene has left.
void returnFreedMemorySoon();

} // namespace engine
