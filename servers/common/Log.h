#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

/// What the servers say on their terminal. Refusals are also kept, for tests to ask about.
class Log {
public:
    explicit Log(std::ostream* terminal) : terminal_(terminal) {}

    void note(std::string_view server, std::string_view text);
    void refused(std::string_view server, std::string_view request, std::string_view reason);

    /// The latest refusals since the last call, oldest first.
    std::vector<std::string> takeRefusals() { return std::exchange(refusals_, {}); }

private:
    std::ostream* terminal_;
    std::vector<std::string> refusals_;
};

} // namespace standin
