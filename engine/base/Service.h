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

/// A service that a test may replace: the replacement if one is set, else the real one, made on
/// first use. Neither is owned by whoever sets a replacement.
template <class Interface, class Real>
class ReplaceableService {
public:
    Interface& get() { return replacement_ ? *replacement_ : *lazyService(real_); }
    /// nullptr brings the real one back.
    void replace(Interface* replacement) { replacement_ = replacement; }

private:
    Real* real_ = nullptr;
    Interface* replacement_ = nullptr;
};

/// Destroys every service, newest first, as if the process had ended. The game never does this;
/// the host does before it closes the window, and tests do to start afresh.
void forgetServices();

} // namespace engine
