/*
 * Serves scripted conversations on a free loopback port. One thread accepts connections and starts
 * another for each, which wraps the socket in an OpenSSL BIO, with a TLS layer on top if there is
 * a certificate, and runs the script on it. The destructor wakes blocked threads by shutting their
 * sockets down, and closes descriptors only when no thread uses them any more. runFramesUntil() is
 * the other half of a test: it runs the main thread's jobs while the servers work.
 */
#include "LoopbackServer.h"

#include "base/MainQueue.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

namespace {

using Stream = std::unique_ptr<BIO, decltype(&BIO_free_all)>;

BIO* makeTlsLayer(const standin::Certificate& identity)
{
    // The buffer reads the string in place, so `identity` has to outlive it. A length of -1 means
    // up to the terminating zero.
    const Stream certificateText(BIO_new_mem_buf(identity.certificate.c_str(), -1), BIO_free_all);
    const Stream keyText(BIO_new_mem_buf(identity.key.c_str(), -1), BIO_free_all);
    X509* certificate = PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_cert_and_key(context, certificate, key, nullptr, 1);
    // 0 selects the server's side of the handshake. The TLS layer keeps its own references, so the
    // context, key and certificate can be released here; the layer itself passes to the caller.
    BIO* layer = BIO_new_ssl(context, 0);
    SSL_CTX_free(context);
    EVP_PKEY_free(key);
    X509_free(certificate);
    return layer;
}

} // namespace

std::string Peer::read(std::size_t count)
{
    std::string bytes;
    for (char byte = 0; bytes.size() < count && BIO_read(stream_, &byte, 1) == 1;)
        bytes += byte;
    return bytes;
}

std::string Peer::readHead()
{
    std::string head;
    // Taking one byte at a time leaves the body in the stream for a later read().
    for (char byte = 0; !head.ends_with("\r\n\r\n") && BIO_read(stream_, &byte, 1) == 1;)
        head += byte;
    return head;
}

void Peer::write(std::string_view bytes)
{
    for (std::size_t written = 0;
         !bytes.empty() && BIO_write_ex(stream_, bytes.data(), bytes.size(), &written);)
        bytes.remove_prefix(written);
}

LoopbackServer::LoopbackServer(std::function<void(Peer&)> script,
                               std::optional<standin::Certificate> certificate)
    : script_(std::move(script)), certificate_(std::move(certificate)),
      listener_(socket(AF_INET, SOCK_STREAM, 0))
{
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // The port stays 0, so the system picks a free one, which getsockname() then reports.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(local.sin_port);

    // Started last, when the port is known. Until it is joined, this thread alone touches
    // `sockets_` and `conversations_`.
    acceptor_ = std::jthread([this] {
        for (int accepted = 0; (accepted = accept(listener_, nullptr, nullptr)) >= 0;) {
            sockets_.push_back(accepted);
            conversations_.emplace_back([this, accepted] { serve(accepted); });
        }
    });
}

LoopbackServer::~LoopbackServer()
{
    // This makes the waiting accept() fail, which ends the acceptor's loop.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    for (const int socket : sockets_)
        shutdown(socket, SHUT_RDWR);
    // Clearing joins the threads. Closing a socket before that could let its number be reused
    // while a script still reads from it.
    conversations_.clear();
    for (const int socket : sockets_)
        close(socket);
    close(listener_);
}

void LoopbackServer::serve(int socket) const
{
    // BIO_NOCLOSE leaves the descriptor to the destructor.
    BIO* plain = BIO_new_socket(socket, BIO_NOCLOSE);
    const Stream stream(certificate_ ? BIO_push(makeTlsLayer(*certificate_), plain) : plain, BIO_free_all);
    Peer peer(stream.get());
    script_(peer);
    // Tells the client that no more will come, although the descriptor stays open until the server
    // is destroyed.
    shutdown(socket, SHUT_WR);
}

bool runFramesUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    // The condition is tested first, so if it already holds, no job is run.
    for (const auto limit = steady_clock::now() + 30s; !condition();) {
        if (steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(1ms); // the pace of the frames
        engine::runMainThreadJobs();
    }
    return true;
}
