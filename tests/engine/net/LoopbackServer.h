#pragma once

#include "wire/Certificate.h"

#include <openssl/bio.h>

#include <functional>
#include <optional>
#include <thread>
#include <vector>

/// One accepted connection, read and written with blocking calls.
class Peer {
public:
    explicit Peer(BIO* stream) : stream_(stream) {}

    /// Fewer bytes when the client closes first.
    std::string read(std::size_t count);
    /// Up to and including the blank line.
    std::string readHead();
    void write(std::string_view bytes);
    void waitForClose() { read(std::string::npos); }

private:
    BIO* stream_;
};

/// Plays `script` on a thread of its own for each connection, over TLS when given a certificate.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(Peer&)> script,
                            std::optional<standin::Certificate> certificate = {});
    ~LoopbackServer();

    /// "127.0.0.1:port".
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    void serve(int socket) const;

    std::function<void(Peer&)> script_;
    std::optional<standin::Certificate> certificate_;
    int listener_;
    int port_ = 0;
    std::vector<int> sockets_;
    std::vector<std::jthread> conversations_;
    std::jthread acceptor_;
};

/// Runs the main thread's jobs, a frame at a time, until `condition` holds; false after half a minute.
[[nodiscard]] bool runFramesUntil(const std::function<bool()>& condition);
