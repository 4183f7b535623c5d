#pragma once

#include <functional>

namespace engine {

namespace detail {
void onForgetServices(std::function<void()> forget);
}

/// The process-wide object in `slot`, made on first use. Main thread only.
template <class T>
T* lazyService(T*& slot)
{
    if (!slot) {
        slot = new T();
        detail::onForgetServices([&slot] {
            delete slot;
            slot = nullptr;
        });
    }
    return slot;
}

/// Destroys every service, newest first, as if the process had ended. The game never does this;
/// the host does before it closes the window, and tests do to start afresh.
void forgetServices();

} // namespace engine
