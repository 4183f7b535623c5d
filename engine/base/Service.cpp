#include "base/Service.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& forgetters()
{
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void detail::onForgetServices(std::function<void()> forget)
{
    forgetters().push_back(std::move(forget));
}

void forgetServices()
{
    // A destructor may bring another service back; that one joins the end and goes next.
    while (!forgetters().empty()) {
        const auto forget = std::move(forgetters().back());
        forgetters().pop_back();
        forget();
    }
}

} // namespace engine
