/*
 * Runs TCP listening, connecting, reading and writing on one I/O thread. Public calls post work to
 * that thread or leave bytes in a mutex-guarded outbox, so the connection map and socket state
 * need no lock. Outgoing bytes go from the outbox to a connection's write queue when it is
 * drained, then to the socket one write at a time. Incoming bytes go straight from the read buffer
 * to the received callback. Connections finish through End, which removes them from the map and
 * marks them over, so that handlers completing later do nothing.
 */
#include "engine/net/TcpTransport.h"

#include <array>
#include <asio.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace eng {

namespace {
using asio::ip::tcp;
// 65536 bytes, held inside each Conn, so every open connection costs at least that much memory.
constexpr size_t kReadChunk = 64 * 1024;
}  // namespace

struct TcpTransport::Impl {
    struct Conn {
        explicit Conn(asio::io_context& io) : socket(io), resolver(io), linger(io) {}
        tcp::socket socket;
        tcp::resolver resolver;
        asio::steady_timer linger;  // bounds the wait for the peer's end after our last bytes
        std::deque<std::string> writes;
        // Bytes in writes, including the block being written now; DrainOutbox checks it against
        // kMaxPendingBytes.
        size_t pending = 0;
        bool connected = false;
        // Allows one async_write at a time: it may take several socket writes to finish, so two at
        // once could mix their bytes.
        bool writing = false;
        bool closeAfterWrites = false;
        // Set by End. Handlers keep the Conn alive through their shared_ptr and can still run
        // after that, so they test this before touching it.
        bool over = false;
        bool draining = false;  // our side is shut: what still arrives is read and ignored
        std::array<char, kReadChunk> buffer{};
    };

    explicit Impl(Events e) : events(std::move(e)) {}

    Events events;
    asio::io_context io;
    // Keeps io.run() from returning while there is nothing to do; Stop resets it so that the
    // thread can finish.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unordered_map<ConnId, std::shared_ptr<Conn>> conns;  // I/O thread only
    // Atomic because Connect counts it up on the caller's thread and Accept on the I/O thread. It
    // is incremented before use, so the first id is 1.
    std::atomic<ConnId> nextId{0};
    std::atomic<bool>* listening = nullptr;
    std::once_flag started;
    // Bytes sent from other threads, per connection in order, written by the I/O thread. One
    // post wakes it for everything queued until it runs, so a frame's many small records cost
    // one wake-up and one write per connection, not one each.
    std::mutex outMutex;
    std::unordered_map<ConnId, std::string> outbox;
    bool outPosted = false;

    void Start() {
        std::call_once(started, [this] {
            work.emplace(io.get_executor());
            thread = std::thread([this] { io.run(); });
        });
    }

    // Without a started thread nobody would run the posted handler, so there is nothing to stop.
    // Otherwise the handler ends every connection silently and releases the work guard, and join
    // waits until the cancelled operations have completed.
    void Stop() {
        if (!thread.joinable()) return;
        asio::post(io, [this] {
            StopAccepting();
            // A copy, because End erases from conns while this loop runs.
            auto all = conns;
            for (auto& [id, c] : all) End(id, "transport closed", false);
            work.reset();
        });
        thread.join();
    }

    void StopAccepting() {
        if (acceptor) {
            asio::error_code ec;
            // Closing makes the waiting accept complete with operation_aborted, which is how its
            // handler knows not to retry.
            acceptor->close(ec);
            acceptor.reset();
        }
        listening->store(false);
    }

    void Accept() {
        if (!acceptor) return;
        auto c = std::make_shared<Conn>(io);
        acceptor->async_accept(c->socket, [this, c](const asio::error_code& ec) {
            if (ec) {
                // Closing the listener ends the loop; anything else (out of descriptors, a
                // connection reset before it was taken) is retried.
                if (ec != asio::error::operation_aborted && acceptor) Accept();
                return;
            }
            const ConnId id = ++nextId;
            conns[id] = c;
            Opened(id, c);
            Accept();
        });
    }

    void Opened(ConnId id, const std::shared_ptr<Conn>& c) {
        c->connected = true;
        asio::error_code ec;
        c->socket.set_option(tcp::no_delay(true), ec);
        std::string remote = "?";
        auto ep = c->socket.remote_endpoint(ec);
        if (!ec) remote = ep.address().to_string() + ":" + std::to_string(ep.port());
        // Runs before the first Read, so received can't come ahead of opened for the same id.
        if (events.opened) events.opened(id, remote);
        if (c->over) return;
        Read(id, c);
        // Sends bytes that were queued while the connect was still in progress; Flush left them
        // waiting until connected was set.
        Flush(id, c);
    }

    void Read(ConnId id, const std::shared_ptr<Conn>& c) {
        c->socket.async_read_some(
            asio::buffer(c->buffer), [this, id, c](const asio::error_code& ec, size_t n) {
                if (c->over) return;
                if (ec) {
                    End(id, ec == asio::error::eof ? "the peer closed the stream" : ec.message(), true);
                    return;
                }
                if (c->draining) {
                    Read(id, c);
                    return;
                }
                // The view points into the connection's own buffer, which the next Read
                // overwrites, so the callback must copy whatever it wants to keep.
                if (events.received && !events.received(id, std::string_view(c->buffer.data(), n))) {
                    End(id, "bad stream", true);
                    return;
                }
                if (!c->over) Read(id, c);
            });
    }

    // Starts the next write if none is running. The completion handler calls it again, so one call
    // works through the whole queue; when the queue is empty it carries out a close that was
    // waiting for the writes.
    void Flush(ConnId id, const std::shared_ptr<Conn>& c) {
        if (c->over || !c->connected || c->writing) return;
        if (c->writes.empty()) {
            if (c->closeAfterWrites && !c->draining) {
                // Shut our side and read until the peer closes: closing at once with its
                // bytes unread would reset the stream and could lose our last message.
                c->draining = true;
                asio::error_code ec;
                c->socket.shutdown(tcp::socket::shutdown_send, ec);
                // Normally the peer's end of stream reaches Read first and ends the connection
                // there. A peer that stays open is cut off after 2 seconds.
                c->linger.expires_after(std::chrono::seconds(2));
                c->linger.async_wait([this, id, c](const asio::error_code& e) {
                    if (!e && !c->over) End(id, "closed by this side", true);
                });
            }
            return;
        }
        c->writing = true;
        // The buffer refers to the front string without copying it, so that string stays in the
        // queue until the write completes. Adding at the back of a deque does not move it.
        asio::async_write(c->socket, asio::buffer(c->writes.front()),
                          [this, id, c](const asio::error_code& ec, size_t) {
                              c->writing = false;
                              // Must come before the queue is used: End has emptied writes, so
                              // there is no front element left to count or pop.
                              if (c->over) return;
                              if (ec) {
                                  End(id, "write failed: " + ec.message(), true);
                                  return;
                              }
                              c->pending -= c->writes.front().size();
                              c->writes.pop_front();
                              Flush(id, c);
                          });
    }

    // With `post`, the I/O thread is woken for it unless a wake-up is on its way already.
    void Queue(ConnId conn, std::string bytes, bool post) {
        {
            std::lock_guard<std::mutex> lock(outMutex);
            std::string& box = outbox[conn];
            if (box.empty())
                box = std::move(bytes);
            else
                box += bytes;
            if (!post) return;
            // Only the caller that turns outPosted from false to true posts. For example, three
            // sends before the I/O thread runs give one post, and its drain takes all three.
            post = !outPosted;
            outPosted = true;
        }
        if (post) asio::post(io, [this] { DrainOutbox(); });
    }
    void Wake() {
        {
            std::lock_guard<std::mutex> lock(outMutex);
            // Nothing is held, or a wake-up already on its way will take the held bytes too, since
            // a drain empties the whole outbox.
            if (outbox.empty() || outPosted) return;
            outPosted = true;
        }
        asio::post(io, [this] { DrainOutbox(); });
    }

    void DrainOutbox() {
        std::unordered_map<ConnId, std::string> boxes;
        {
            std::lock_guard<std::mutex> lock(outMutex);
            // The swap and the flag reset share one lock: bytes queued before it are in boxes, and
            // bytes queued after it find outPosted false and post a new wake-up.
            boxes.swap(outbox);
            outPosted = false;
        }
        for (auto& [conn, bytes] : boxes) {
            auto it = conns.find(conn);
            if (it == conns.end()) continue;
            // Keeps the Conn alive and usable after End has erased the map entry that the iterator
            // points to.
            auto c = it->second;
            // Once a close after writes has been asked for, later bytes are dropped, so the queue
            // can run empty.
            if (c->closeAfterWrites) continue;
            c->pending += bytes.size();
            // With 10 MiB still unwritten, another 7 MiB makes 17 MiB and ends the connection;
            // exactly 16 MiB is still accepted. Bytes waiting for a connect count as well.
            if (c->pending > kMaxPendingBytes) {
                End(conn, "the peer reads nothing: over the write limit", true);
                continue;
            }
            c->writes.push_back(std::move(bytes));
            Flush(conn, c);
        }
    }

    // Does nothing for an id no longer in the map. Since the entry is erased before the callback
    // runs, closed is reported at most once per connection. Pass tell as false to end it without
    // an event.
    void End(ConnId id, const std::string& why, bool tell) {
        auto it = conns.find(id);
        if (it == conns.end()) return;
        std::shared_ptr<Conn> c = it->second;
        conns.erase(it);
        c->over = true;
        asio::error_code ec;
        c->resolver.cancel();
        c->linger.cancel();
        c->socket.shutdown(tcp::socket::shutdown_both, ec);
        c->socket.close(ec);
        c->writes.clear();
        if (tell && events.closed) events.closed(id, why);
    }
};

TcpTransport::TcpTransport(Events events) : impl_(std::make_unique<Impl>(std::move(events))) {
    impl_->listening = &listening_;
}

TcpTransport::~TcpTransport() { impl_->Stop(); }

Result<uint16_t> TcpTransport::Listen(const std::string& address, uint16_t port, int backlog) {
    impl_->Start();
    std::promise<Result<uint16_t>> done;
    auto result = done.get_future();
    // Capturing done by reference works because this function stays blocked in result.get() until
    // the handler has set it.
    asio::post(impl_->io, [this, &done, address, port, backlog] {
        Impl& m = *impl_;
        asio::error_code ec;
        const asio::ip::address ip = asio::ip::make_address(address, ec);
        if (ec) {
            done.set_value(Error{"not an address: " + address});
            return;
        }
        auto acceptor = std::make_unique<tcp::acceptor>(m.io);
        const tcp::endpoint ep(ip, port);
        acceptor->open(ep.protocol(), ec);
        // Each step runs only if the ones before it succeeded, so ec still holds the first failure
        // when the message is built.
        if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor->bind(ep, ec);
        if (!ec) acceptor->listen(backlog, ec);
        if (ec) {
            done.set_value(
                Error{"cannot listen on " + address + ":" + std::to_string(port) + ": " + ec.message()});
            return;
        }
        // Asks the socket rather than returning port, because for port 0 the system has chosen the
        // number.
        const uint16_t bound = acceptor->local_endpoint(ec).port();
        m.StopAccepting();
        m.acceptor = std::move(acceptor);
        // Has to follow StopAccepting, which clears this flag. The promise is set last, so
        // listening() is already true when the caller gets the port.
        listening_.store(true);
        m.Accept();
        done.set_value(bound);
    });
    return result.get();
}

void TcpTransport::StopListening() {
    if (!impl_->thread.joinable()) return;
    std::promise<void> done;
    auto waited = done.get_future();
    asio::post(impl_->io, [this, &done] {
        impl_->StopAccepting();
        done.set_value();
    });
    waited.wait();
}

bool TcpTransport::IsAddressLiteral(const std::string& text) {
    asio::error_code ec;
    asio::ip::make_address(text, ec);
    return !ec;
}

TcpTransport::ConnId TcpTransport::Connect(const std::string& host, uint16_t port) {
    impl_->Start();
    const ConnId id = ++impl_->nextId;
    asio::post(impl_->io, [this, id, host, port] {
        Impl& m = *impl_;
        auto c = std::make_shared<Impl::Conn>(m.io);
        // Registered before the lookup starts, so that Close can find the connection and drained
        // bytes can collect in its queue meanwhile.
        m.conns[id] = c;
        c->resolver.async_resolve(
            host, std::to_string(port), asio::ip::resolver_base::numeric_service,
            [this, id, c](const asio::error_code& ec, const tcp::resolver::results_type& found) {
                if (c->over) return;
                if (ec) {
                    impl_->End(id, "cannot find the host: " + ec.message(), true);
                    return;
                }
                // Tries the resolved addresses in turn until one connects; ec2 is set only if none
                // does.
                asio::async_connect(c->socket, found,
                                    [this, id, c](const asio::error_code& ec2, const tcp::endpoint&) {
                                        if (c->over) return;
                                        if (ec2) {
                                            impl_->End(id, "cannot connect: " + ec2.message(), true);
                                            return;
                                        }
                                        impl_->Opened(id, c);
                                    });
            });
    });
    return id;
}

void TcpTransport::Send(ConnId conn, std::string bytes) {
    if (!impl_->thread.joinable() || bytes.empty()) return;
    impl_->Queue(conn, std::move(bytes), true);
}

void TcpTransport::Hold(ConnId conn, std::string bytes) {
    if (!impl_->thread.joinable() || bytes.empty()) return;
    impl_->Queue(conn, std::move(bytes), false);
}

void TcpTransport::Flush() {
    if (impl_->thread.joinable()) impl_->Wake();
}

void TcpTransport::Close(ConnId conn, bool afterWrites) {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->io, [this, conn, afterWrites] {
        impl_->DrainOutbox();  // what was sent before the close goes first
        auto it = impl_->conns.find(conn);
        if (it == impl_->conns.end()) return;
        auto c = it->second;
        // A connection that is not up yet is ended at once even with afterWrites, and its queued
        // bytes are dropped.
        if (afterWrites && c->connected) {
            c->closeAfterWrites = true;
            impl_->Flush(conn, c);
        } else {
            impl_->End(conn, "closed by this side", true);
        }
    });
}

void TcpTransport::CloseAll() {
    if (!impl_->thread.joinable()) return;
    asio::post(impl_->io, [this] {
        impl_->DrainOutbox();
        auto all = impl_->conns;
        // Ends each connection without waiting for its queue, but unlike Stop it reports closed
        // for each one.
        for (auto& [id, c] : all) impl_->End(id, "closed by this side", true);
    });
}

}  // namespace eng
