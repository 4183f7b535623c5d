#pragma once

#include "net/HttpClient.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

/// Runs all transfers side by side on one worker thread. Destroying it abandons them.
class CurlClient : public HttpClient {
public:
    CurlClient();
    ~CurlClient() override;

    void send(HttpRequest request, Completion completion) override;

private:
    class Worker;
    /// Completions may hold nodes, so they never leave the main thread: the worker has only numbers.
    using Completions = std::map<std::uint64_t, Completion>;

    std::shared_ptr<Completions> completions_;
    std::uint64_t nextId_ = 0;
    std::unique_ptr<Worker> worker_;
};

} // namespace engine
