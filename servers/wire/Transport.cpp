/*
 * Serves HTTP, HTTPS and WebSocket connections on one loopback address, driven by a single
 * io_context that runs only inside `poll`. A Listener accepts sockets and passes them to a
 * session, which stays alive through the shared pointer to itself that its pending operations
 * hold. HTTP sessions alternate between reading and answering, while WebSocket sessions read and
 * write side by side, with writes queued one at a time. Sockets maps peer ids to WebSocket
 * sessions, and `send`, `close` and `traffic` work through that map. Nothing here takes a lock, so
 * calls belong on the thread that polls.
 */
#include "wire/Transport.h"

#include "wire/Certificate.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <deque>
#include <list>
#include <map>

namespace standin {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsStream = asio::ssl::stream<tcp::socket>;

/// One type for every completion, so that each Beast operation is compiled once.
using Completion = std::function<void(error_code, std::size_t)>;

constexpr std::size_t LARGEST_MESSAGE = 128 * 1024;

asio::ip::address_v4 loopbackAddress(const std::string& text)
{
    error_code error;
    auto address = asio::ip::make_address_v4(text, error);
    if (error || !address.is_loopback())
        throw std::runtime_error(text + " is not a loopback address (127.x.y.z)");
    return address;
}

HttpRequest plainRequest(http::request<http::string_body>& request)
{
    const std::string target(request.target());
    // "/a?b=1" gives path "/a" and query "b=1". Without a mark `find` returns npos, and `substr(0,
    // npos)` keeps the whole target. Only the body is moved out, so the caller can still ask the
    // request for its keep-alive.
    const std::size_t mark = target.find('?');
    return {std::string(request.method_string()), target.substr(0, mark),
            mark == target.npos ? "" : target.substr(mark + 1), std::move(request.body())};
}

/// Answers the requests of one connection in turn. Lives for as long as an operation of its is under way.
template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(Stream stream, HttpHandler handler) : stream_(std::move(stream)), handler_(std::move(handler))
    {
    }

    void start()
    {
        // A plain socket has no `async_handshake`, so the choice must be made at compile time. A
        // failed handshake starts no read, and the session ends with its last pointer.
        if constexpr (std::is_same_v<Stream, TlsStream>) {
            stream_.async_handshake(TlsStream::server, [self = this->shared_from_this()](error_code error) {
                if (!error)
                    self->read();
            });
        } else {
            read();
        }
    }

private:
    // Wraps the next step so that the session outlives the operation. On an error no step follows,
    // the last pointer goes, and the socket closes with the session.
    Completion then(void (HttpSession::*next)())
    {
        return [self = this->shared_from_this(), next](error_code error, std::size_t) {
            if (!error)
                ((*self).*next)();
        };
    }

    void read()
    {
        // A fresh response is HTTP/1.1 and so keeps alive, which lets the first read through.
        // Later this holds what the last request asked for.
        if (!response_.keep_alive())
            return;
        // The message must be empty before it is parsed into, but `buffer_` is kept: it may
        // already hold the start of the next request.
        request_ = {};
        http::async_read(stream_, buffer_, request_, then(&HttpSession::answer));
    }

    void answer()
    {
        HttpResponse answer = handler_(plainRequest(request_));
        response_ = {};
        response_.result(answer.status);
        response_.set(http::field::content_type, answer.contentType);
        response_.keep_alive(request_.keep_alive());
        response_.body() = std::move(answer.body);
        // Sets the Content-Length from the body, so the body must be in place first.
        response_.prepare_payload();
        http::async_write(stream_, response_, then(&HttpSession::read));
    }

    Stream stream_;
    HttpHandler handler_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
};

class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(tcp::socket socket, PeerId peer, WebSocketHandler handler)
        : stream_(std::move(socket)), peer_(peer), handler_(std::move(handler))
    {
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(LARGEST_MESSAGE);
        // The callback is stored in `stream_`, a member of this session, so a plain `this` is
        // enough; a shared pointer would make the session own itself.
        stream_.control_callback([this](websocket::frame_type type, beast::string_view payload) {
            // Only a pong for the latest count is a receipt. If message 4 is written after ping
            // "3", the pong "3" is ignored and the peer counts as delivering until "4" comes back.
            if (type == websocket::frame_type::pong && payload == std::to_string(written_))
                received_ = written_;
        });
    }

    void start()
    {
        stream_.async_accept([self = shared_from_this()](error_code error) { self->readUnless(error); });
    }

    void send(std::string message)
    {
        if (isClosing_)
            return;
        outbox_.push_back(std::move(message));
        write();
    }

    void close()
    {
        if (std::exchange(isClosing_, true))
            return;
        // If a write is under way this does nothing yet; `onWritten` comes back here until the
        // queue is empty and the close is sent.
        write();
    }

    bool isDelivering() const { return isClosing_ || !outbox_.empty() || received_ != written_; }

private:
    // The read loop, entered first with the result of the WebSocket handshake. An error starts no
    // further read, which is why `onClosed` runs once, even for a peer whose handshake failed.
    void readUnless(error_code error)
    {
        if (error)
            return handler_.onClosed(peer_);

        // Drops the previous message, so the view given to `onMessage` is good only during that
        // call.
        inbox_.clear();
        // Reading goes on while closing, since the peer's close frame arrives through it; messages
        // that come in meanwhile are dropped.
        stream_.async_read(inbox_, [self = shared_from_this()](error_code error, std::size_t size) {
            if (!error && !self->isClosing_)
                self->handler_.onMessage(self->peer_,
                                         {static_cast<const char*>(self->inbox_.data().data()), size});
            self->readUnless(error);
        });
    }

    /// Starts the next write, unless one is under way: a message, else the close, else a receipt's ping.
    void write()
    {
        if (std::exchange(isWriting_, true))
            return;

        if (!outbox_.empty()) {
            // The buffer only refers to the string, so it stays at the front until the write
            // completes. A deque does not move its elements when `send` appends more.
            stream_.async_write(asio::buffer(outbox_.front()),
                                [self = shared_from_this()](error_code error, std::size_t) {
                                    self->outbox_.pop_front();
                                    ++self->written_;
                                    self->onWritten(error);
                                });
        } else if (isClosing_) {
            // `isWriting_` stays true from here on, so nothing can be written after the close
            // frame.
            stream_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {});
        } else if (std::exchange(pinged_, written_) != written_) {
            // Reached only with an empty queue, so a burst of five messages gets one ping, "5".
            // When it is out, `pinged_` equals `written_` and the session goes idle.
            stream_.async_ping(std::to_string(written_).c_str(),
                               [self = shared_from_this()](error_code error) { self->onWritten(error); });
        } else {
            isWriting_ = false;
        }
    }

    /// After a failure nothing more is written; the pending read fails too, and reports the end.
    void onWritten(error_code error)
    {
        if (error)
            return;
        isWriting_ = false;
        write();
    }

    // The `false` leaves out support for compressed messages.
    websocket::stream<tcp::socket, false> stream_;
    PeerId peer_;
    WebSocketHandler handler_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    // How many messages were written, followed by a ping, and acknowledged by a pong.
    std::uint64_t written_ = 0;
    std::uint64_t pinged_ = 0;
    std::uint64_t received_ = 0;
    bool isWriting_ = false;
    bool isClosing_ = false;
};

/// One listening port, which hands each new connection to `serve`.
class Listener {
public:
    Listener(asio::io_context& io, const tcp::endpoint& endpoint, std::function<void(tcp::socket)> serve)
        : acceptor_(open(io, endpoint)), serve_(std::move(serve))
    {
        accept();
    }

private:
    static tcp::acceptor open(asio::io_context& io, const tcp::endpoint& endpoint)
    {
        // Opening, binding and listening happen in this constructor, so a taken port is reported
        // to the caller of `serve...` and not later from `poll`.
        try {
            return tcp::acceptor(io, endpoint);
        } catch (const boost::system::system_error& error) {
            const std::string port =
                "port " + std::to_string(endpoint.port()) + " of " + endpoint.address().to_string();
            if (error.code() == asio::error::address_in_use)
                throw std::runtime_error(port + " is already in use. Is the game running twice?");
            throw std::runtime_error("cannot listen on " + port + ": " + error.code().message());
        }
    }

    void accept()
    {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            // Sends small messages at once instead of holding them back to be joined. If the
            // option cannot be set, this socket is dropped and the port goes on accepting.
            if (!error)
                socket.set_option(tcp::no_delay(true), error);
            if (!error)
                serve_(std::move(socket));
            accept();
        });
    }

    tcp::acceptor acceptor_;
    std::function<void(tcp::socket)> serve_;
};

} // namespace

struct Transport::Sockets {
    asio::ip::address_v4 address;
    asio::io_context io{1};
    // A Listener's pending accept holds its `this`, so it must not move; a list leaves its
    // elements in place. Declared after `io`, the listeners are also destroyed before it.
    std::list<Listener> listeners;
    std::map<PeerId, std::shared_ptr<WebSocketSession>> peers;
    std::uint64_t peersSeen = 0;
    std::uint64_t messagesReceived = 0;

    void listen(std::uint16_t port, std::function<void(tcp::socket)> serve)
    {
        listeners.emplace_back(io, tcp::endpoint(address, port), std::move(serve));
    }
};

Transport::Transport(const std::string& address) : sockets_(new Sockets{loopbackAddress(address)}) {}

// Defined here because the unique pointer needs the complete Sockets to delete it.
Transport::~Transport() = default;

void Transport::serveHttp(std::uint16_t port, HttpHandler handler)
{
    sockets_->listen(port, [handler = std::move(handler)](tcp::socket socket) {
        std::make_shared<HttpSession<tcp::socket>>(std::move(socket), handler)->start();
    });
}

void Transport::serveHttps(std::uint16_t port, const Certificate& certificate, HttpHandler handler)
{
    // Shared with the listener's function, so the context lasts as long as connections can still
    // be accepted with it.
    const auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
    tls->use_certificate_chain(asio::buffer(certificate.certificate));
    tls->use_private_key(asio::buffer(certificate.key), asio::ssl::context::pem);

    sockets_->listen(port, [tls, handler = std::move(handler)](tcp::socket socket) {
        std::make_shared<HttpSession<TlsStream>>(TlsStream(std::move(socket), *tls), handler)->start();
    });
}

void Transport::serveWebSocket(std::uint16_t port, WebSocketHandler handler)
{
    handler.onMessage = [this, onMessage = handler.onMessage](PeerId peer, std::string_view message) {
        ++sockets_->messagesReceived;
        onMessage(peer, message);
    };
    // The peer is forgotten before the handler hears of it, so a `send` from within `onClosed`
    // does nothing. The session itself lives on until its read completion returns.
    handler.onClosed = [this, onClosed = handler.onClosed](PeerId peer) {
        sockets_->peers.erase(peer);
        onClosed(peer);
    };
    sockets_->listen(port, [this, handler](tcp::socket socket) {
        // Counting up first makes the first id 1, which keeps 0 free for `PeerId::NONE`.
        const PeerId peer{++sockets_->peersSeen};
        const auto session = std::make_shared<WebSocketSession>(std::move(socket), peer, handler);
        sockets_->peers.emplace(peer, session);
        session->start();
    });
}

void Transport::send(PeerId peer, std::string message)
{
    if (const auto found = sockets_->peers.find(peer); found != sockets_->peers.end())
        found->second->send(std::move(message));
}

void Transport::close(PeerId peer)
{
    if (const auto found = sockets_->peers.find(peer); found != sockets_->peers.end())
        found->second->close();
}

void Transport::poll(std::chrono::milliseconds patience)
{
    // Waits for one handler at most; the `poll` below then runs whatever else is ready without
    // waiting. A patience of zero skips the wait.
    if (patience > patience.zero())
        sockets_->io.run_one_for(patience);
    sockets_->io.poll();
}

Traffic Transport::traffic() const
{
    const auto isDelivering = [](const auto& peer) { return peer.second->isDelivering(); };
    return {sockets_->peers.size(), sockets_->messagesReceived,
            std::ranges::any_of(sockets_->peers, isDelivering)};
}

} // namespace standin
