/*
 * Takes the place of the HTTP client and keeps each request, parsed into fields, together with its
 * completion. Nothing is answered until the test asks for it; then the completion runs inside that
 * call. Answered requests stay on the list for later questions, and an empty completion is what
 * tells them from waiting ones.
 */
#include "support/FakeApi.h"

#include "core/utils/TextUtils.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace {

std::string formDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // "%2B" becomes a plus sign and a bare plus becomes a space. A percent sign with no
            // hex digits after it makes stoi throw.
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

SentRequest asRead(engine::HttpRequest request)
{
    SentRequest sent{std::move(request), {}};
    const auto mark = sent.url.find('?');
    const std::string query = mark == std::string::npos ? "" : sent.url.substr(mark + 1);
    // A POST is read from its body alone, even if its address carries a query.
    for (const std::string& pair : split(sent.isPost ? sent.body : query, "&")) {
        const auto equals = pair.find('=');
        sent.fields.emplace_back(pair.substr(0, equals), formDecoded(pair.substr(equals + 1)));
    }
    return sent;
}

// The result refers to the element itself, not to a copy. That holds for a reversed view too, as
// the elements belong to the container beneath it.
template <class Range, class Predicate>
auto& firstOrThrow(Range&& range, Predicate predicate, std::string_view complaint, std::string_view name)
{
    const auto found = std::ranges::find_if(range, predicate);
    if (found == range.end())
        throw std::runtime_error(std::string(complaint).append(name));
    return *found;
}

} // namespace

std::string SentRequest::field(std::string_view name) const
{
    const auto isNamed = [name](const auto& pair) { return pair.first == name; };
    return firstOrThrow(fields, isNamed, "the request has no field ", name).second;
}

std::vector<std::string> SentRequest::fieldNames() const
{
    const auto names = std::views::keys(fields);
    return {names.begin(), names.end()};
}

bool FakeApi::Exchange::isTo(std::string_view path) const
{
    // The query is cut off first, so "face.png?v=2" still ends with "face.png". Every address ends
    // with an empty path, which is how the counts without an argument cover all requests.
    return request.url.substr(0, request.url.find('?')).ends_with(path);
}

// The completion is moved out before it runs. The request thus counts as answered already, and the
// handler may send new requests or clear the list without destroying itself midway. Running it a
// second time is ruled out by the callers, who pick only exchanges that wait.
void FakeApi::Exchange::complete(const engine::HttpResponse& response)
{
    (*std::exchange(completion, std::nullopt))(response);
}

FakeApi::FakeApi()
{
    engine::setHttpClient(this);
}

FakeApi::~FakeApi()
{
    engine::setHttpClient(nullptr);
}

void FakeApi::answer(std::string_view path, std::string body, int status)
{
    const auto waits = [path](const Exchange& each) { return each.waitsAt(path); };
    firstOrThrow(exchanges_, waits, "no request waits at ", path).complete({status, std::move(body)});
}

void FakeApi::answerLast(std::string_view path, std::string body, int status)
{
    const auto waits = [path](const Exchange& each) { return each.waitsAt(path); };
    firstOrThrow(std::views::reverse(exchanges_), waits, "no request waits at ", path)
        .complete({status, std::move(body)});
}

const SentRequest& FakeApi::last(std::string_view path) const
{
    const auto isTo = [path](const Exchange& each) { return each.isTo(path); };
    // Finds answered requests as well as waiting ones, newest first.
    return firstOrThrow(std::views::reverse(exchanges_), isTo, "no request was made to ", path).request;
}

int FakeApi::count(std::string_view path) const
{
    return static_cast<int>(
        std::ranges::count_if(exchanges_, [path](const Exchange& each) { return each.isTo(path); }));
}

int FakeApi::waiting(std::string_view path) const
{
    return static_cast<int>(
        std::ranges::count_if(exchanges_, [path](const Exchange& each) { return each.waitsAt(path); }));
}

void FakeApi::send(engine::HttpRequest request, Completion completion)
{
    // Adding to the end of a deque leaves references to its elements valid, so what `last`
    // returned holds until `clear`.
    exchanges_.push_back({asRead(std::move(request)), std::move(completion)});
}
