/*
 * Passes each fault to the one handler that the process shares, or to the standard error stream
 * while that is empty.
 */
#include "base/Fault.h"

#include <cstdio>

namespace engine {
namespace {

std::function<void(const std::string&)> faultHandler;

} // namespace

void reportFault(const std::string& description)
{
    if (faultHandler)
        faultHandler(description);
    else
        std::fprintf(stderr, "%s\n", description.c_str());
}

void setFaultHandler(std::function<void(const std::string&)> handler)
{
    faultHandler = std::move(handler);
}

} // namespace engine
