#pragma once

#include "net/HttpClient.h"

#include <deque>
#include <optional>
#include <vector>

/// A request as the server reads it.
struct SentRequest : engine::HttpRequest {
    /// The decoded pairs of the body, or of a GET's query, in order.
    std::vector<std::pair<std::string, std::string>> fields;

    /// Throws, and so fails the test, when there is no such field.
    std::string field(std::string_view name) const;
    std::vector<std::string> fieldNames() const;
};

/// Stands in for every HTTP server while it lives. A `path` is how the address ends before any query,
/// such as "Order/AddUnPayOrder" or "face.png". Asking for a request that was not made fails the test.
class FakeApi : private engine::HttpClient {
public:
    FakeApi();
    ~FakeApi() override;

    /// Answers the oldest request to `path` that still waits, at once.
    void answer(std::string_view path, std::string body, int status = 200);
    /// Answers the newest one, for answers that overtake each other.
    void answerLast(std::string_view path, std::string body, int status = 200);
    /// The transfer of the oldest one fails.
    void fail(std::string_view path) { answer(path, {}, 0); }

    const SentRequest& last(std::string_view path) const;
    /// How many requests were made to `path`, or with none given to any.
    int count(std::string_view path = {}) const;
    /// How many of them have no answer yet.
    int waiting(std::string_view path = {}) const;
    /// Forgets all requests, answered or not.
    void clear() { exchanges_.clear(); }

private:
    struct Exchange {
        SentRequest request;
        /// None once it is answered.
        std::optional<Completion> completion;

        bool isTo(std::string_view path) const;
        bool waitsAt(std::string_view path) const { return completion && isTo(path); }
        void complete(const engine::HttpResponse& response);
    };

    void send(engine::HttpRequest request, Completion completion) override;

    std::deque<Exchange> exchanges_;
};
