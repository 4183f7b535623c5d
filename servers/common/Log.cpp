/*
 * Writes each message as one cleaned line to a terminal, if there is one, and keeps the latest
 * refusals in memory either way.
 */
#include "common/Log.h"

#include <algorithm>
#include <ostream>

namespace standin {

namespace {

constexpr std::size_t KEPT_REFUSALS = 100;

/// One line, with nothing in it by which a client could steer the terminal.
std::string lineOf(std::string_view server, std::string_view text)
{
    std::string line = std::string(server).append(": ").append(text);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
    return line;
}

} // namespace

void Log::note(std::string_view server, std::string_view text)
{
    if (terminal_)
        *terminal_ << lineOf(server, text) << std::endl;
}

void Log::refused(std::string_view server, std::string_view request, std::string_view reason)
{
    const std::string text = std::string("refused ").append(request).append(": ").append(reason);
    note(server, text);

    // Dropping the oldest line first holds the list at 100 even if takeRefusals() is not called.
    if (refusals_.size() == KEPT_REFUSALS)
        refusals_.erase(refusals_.begin());
    refusals_.push_back(lineOf(server, text));
}

} // namespace standin
