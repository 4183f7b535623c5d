#pragma once

namespace engine {

/// Hands what has been drawn over to software GL's threads, and keeps at most one part of it waiting
/// behind the part that they are filling. For the renderer's own use; a GL context must be current at its
/// making, every call and its end.
///
/// The driver needs a store of its own for each part that is handed over while those before it are still
/// being filled, and it keeps every store that it has ever made, with the last part drawn in it and the
/// pictures that that part used, until it takes that store up again: often never, for it takes up the first
/// that is free. A frame that outruns the threads would so leave megabytes behind, and pictures that are
/// gone still alive. The threads fill one part after another, so a part that waits behind the one being
/// filled is all they need to be never idle.
///
/// Where GL cannot tell when a part is filled (before OpenGL ES 3), it only flushes.
class PacedFlushes {
public:
    PacedFlushes();
    PacedFlushes(const PacedFlushes&) = delete;
    PacedFlushes& operator=(const PacedFlushes&) = delete;
    ~PacedFlushes();

    /// Hands over what has been drawn since the last call, once the part before it is filled.
    void flush();
    /// For a screen that has begun to stand still, once nothing is drawn since the last flush(): has the
    /// driver take up, and so empty, the two stores that a frame's parts fill in turn, which would otherwise
    /// keep the last frame's parts, megabytes, while the screen stands still and the next scene is readied.
    /// It hands over two parts of a triangle of no area each, the second while the first is being filled,
    /// so that the second goes to the other store; should the threads be done with the first too soon, that
    /// store waits for the next frame. A program and vertices must be bound.
    void emptyStores();

private:
    bool canTell_ = false;
    /// The fence after the part handed over last, if it may not be filled yet.
    void* lastPart_ = nullptr;
};

} // namespace engine
