// Everything that needs Beast is in this one file, because Beast is slow to compile.

#include "net/BeastClient.h"

#include "net/SocketInbox.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using boost::system::error_code;

namespace engine {

// Owns the io_context and the one thread that runs it. Members are declared so that the thread
// starts after the context and its work guard exist and is joined before either is destroyed; in
// another order run() could touch a dead context. The guard keeps run() from returning while no
// connection has work pending.
class NetworkThread {
public:
    /// What was posted before still gets its turn, so that a last message is written.
    ~NetworkThread()
    {
        asio::post(io, [this] { io.stop(); });
    }

    asio::io_context io{1};

private:
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{io.get_executor()};
    std::jthread thread_{[this] { io.run(); }};
};

namespace {

constexpr std::size_t maxMessageSize = 1 << 20;
/// How long a server gets to take the last messages and agree to close.
constexpr std::chrono::seconds closingTime{2};

// Atomic because a session is created on the thread that opens the socket but may be destroyed on
// the network thread.
std::atomic<int> sessionCount = 0;

struct Address {
    std::string authority;
    std::string host;
    std::string port = "80";
    std::string path = "/";
};

Address parseAddress(std::string_view url)
{
    constexpr std::string_view scheme = "ws://";
    if (url.starts_with(scheme))
        url.remove_prefix(scheme.size());

    Address address;
    if (const auto slash = url.find('/'); slash != url.npos) {
        address.path = url.substr(slash);
        url = url.substr(0, slash);
    }
    address.authority = url;
    // The colons inside a bracketed IPv6 host separate no port, so text that ends with the bracket
    // keeps the default one.
    if (const auto colon = url.rfind(':'); colon != url.npos && !url.ends_with(']')) {
        address.port = url.substr(colon + 1);
        url = url.substr(0, colon);
    }
    const bool isBracketed = url.starts_with('[') && url.ends_with(']');
    address.host = isBracketed ? url.substr(1, url.size() - 2) : url;
    return address;
}

/// One connection, on the network thread. Its pending operations keep it alive.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(asio::io_context& io, Address address, std::shared_ptr<SocketInbox> inbox)
        : resolver_(io), stream_(io), closingTimer_(io), address_(std::move(address)),
          inbox_(std::move(inbox))
    {
        stream_.binary(true);
        stream_.auto_fragment(false);
        stream_.read_message_max(maxMessageSize);
        ++sessionCount;
    }

    ~Session() { --sessionCount; }

    void start()
    {
        if (address_.host.empty())
            return end();
        resolver_.async_resolve(address_.host, address_.port, tcp::resolver::numeric_service,
                                then(&Session::onResolved));
    }

    void send(std::string message)
    {
        if (state_ != State::Open)
            return;
        outbox_.push_back(std::move(message));
        // Beast allows one write at a time. A size of 1 means that none was under way; otherwise
        // onWritten gets to this message in its turn.
        if (outbox_.size() == 1)
            writeNext();
    }

    void close()
    {
        // A session that is still connecting has nothing queued, since send drops messages until
        // it is open, so it ends without a closing handshake.
        if (state_ != State::Open)
            return end();
        // Closing refuses new messages but lets the queue drain. If a write is under way,
        // onWritten reaches the closing handshake through writeNext; otherwise it starts below.
        // The timer ends the session when the server takes too long.
        state_ = State::Closing;
        closingTimer_.expires_after(closingTime);
        closingTimer_.async_wait(then(&Session::end));
        if (outbox_.empty())
            writeNext();
    }

private:
    enum class State { Connecting, Open, Closing, Ended };

    /// A completion handler that goes on with `next`, or ends the session on an error.
    template <class... Results>
    std::function<void(error_code, Results...)> then(void (Session::*next)(Results...))
    {
        // The shared_ptr keeps the session alive until the operation completes, so this cannot be
        // used in the constructor. Once the state is Ended, even a successful result goes to
        // end(), which then does nothing, so no further step starts.
        return [self = shared_from_this(), next](error_code error, Results... results) {
            if (error || self->state_ == State::Ended)
                self->end();
            else
                (*self.*next)(results...);
        };
    }

    void onResolved(const tcp::resolver::results_type& endpoints)
    {
        asio::async_connect(stream_.next_layer(), endpoints, then(&Session::onConnected));
    }

    void onConnected(const tcp::endpoint&)
    {
        error_code ignored;
        stream_.next_layer().set_option(tcp::no_delay(true), ignored);
        stream_.async_handshake(address_.authority, address_.path, then(&Session::onOpened));
    }

    void onOpened()
    {
        state_ = State::Open;
        inbox_->add(SocketInbox::Kind::Open);
        readNext();
    }

    void readNext() { stream_.async_read(incoming_, then(&Session::onRead)); }

    void onRead(std::size_t size)
    {
        // The text is copied into the inbox before the buffer is cleared. Without the clearing,
        // the next message would be appended behind this one.
        inbox_->add(SocketInbox::Kind::Message, {static_cast<const char*>(incoming_.data().data()), size});
        incoming_.clear();
        readNext();
    }

    void writeNext()
    {
        if (!outbox_.empty())
            stream_.async_write(asio::buffer(outbox_.front()), then(&Session::onWritten));
        else if (state_ == State::Closing)
            stream_.async_close(beast::websocket::close_code::normal, then(&Session::end));
    }

    void onWritten(std::size_t)
    {
        // The message had to stay at the front until now, because the write refers to its bytes
        // without copying them.
        outbox_.pop_front();
        writeNext();
    }

    void end()
    {
        // Errors, the timer and close() can all lead here, and the exchange lets only the first
        // through, so the inbox gets a single Close. Cancelling and closing make the pending
        // operations complete, which releases their hold on the session.
        if (std::exchange(state_, State::Ended) == State::Ended)
            return;
        error_code ignored;
        resolver_.cancel();
        closingTimer_.cancel();
        stream_.next_layer().close(ignored);
        inbox_->add(SocketInbox::Kind::Close);
    }

    tcp::resolver resolver_;
    beast::websocket::stream<tcp::socket, false> stream_;
    asio::steady_timer closingTimer_;
    const Address address_;
    const std::shared_ptr<SocketInbox> inbox_;
    State state_ = State::Connecting;
    beast::flat_buffer incoming_;
    /// The front one is being written.
    std::deque<std::string> outbox_;
};

/// The main thread's end of a session.
class Socket : public WebSocket {
public:
    Socket(std::shared_ptr<NetworkThread> thread, const std::string& url, Events events)
        : thread_(std::move(thread)), events_(std::make_shared<const Events>(std::move(events)))
    {
        auto session =
            std::make_shared<Session>(thread_->io, parseAddress(url), std::make_shared<SocketInbox>(events_));
        session_ = session;
        // From here on the main thread holds only a weak reference, and the session lives by its
        // handlers.
        asio::post(thread_->io, [session = std::move(session)] { session->start(); });
    }

    ~Socket() override
    {
        withSession([](Session& session) { session.close(); });
    }

    void send(std::string message) override
    {
        withSession([message = std::move(message)](Session& session) { session.send(message); });
    }

private:
    void withSession(std::function<void(Session&)> deed)
    {
        // Everything that touches the session runs on the network thread, in the order posted:
        // start, sends, close. A session that is already gone is skipped.
        asio::post(thread_->io, [session = session_, deed = std::move(deed)] {
            if (const auto alive = session.lock())
                deed(*alive);
        });
    }

    std::shared_ptr<NetworkThread> thread_;
    std::shared_ptr<const Events> events_;
    std::weak_ptr<Session> session_;
};

} // namespace

BeastClient::BeastClient() : thread_(std::make_shared<NetworkThread>()) {}

std::unique_ptr<WebSocket> BeastClient::open(const std::string& url, WebSocket::Events events)
{
    return std::make_unique<Socket>(thread_, url, std::move(events));
}

int liveSocketCount()
{
    // An ended session still counts until its last handler has let go of it.
    return sessionCount;
}

} // namespace engine
