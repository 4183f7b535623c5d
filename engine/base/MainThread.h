#pragma once

namespace engine {

/// The main thread is the one that runs the main queue's jobs (runMainThreadJobs()), which is the one that
/// runs the frames. GL, the node tree, the stage and the textures' bookkeeping belong to it; other threads
/// hand it their results through postToMainThread(). Until the queue first runs, any thread counts as it.
bool isOnMainThread();

/// Makes the calling thread the main one. The main queue does so each time it runs.
void becomeMainThread();

/// Where assertions are on, as in every build of the presets, ends the program with a message naming `what`
/// when it is called on any other thread than the main one. It costs one relaxed load, so it stands only
/// where a call is worth far more: where textures and nodes begin and end, and at the stage's frame.
#ifdef NDEBUG
inline void expectMainThread(const char* /*what*/) {}
#else
void expectMainThread(const char* what);
#endif

} // namespace engine
