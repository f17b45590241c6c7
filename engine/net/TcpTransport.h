#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/Result.h"

// TCP streams for LAN play: a listener and any number of connections, all served by one I/O
// thread that this object owns (started by the first Listen or Connect). Nothing here knows what
// the bytes mean: what arrives is handed to `received` on the I/O thread, which cuts and decodes
// it there so the game thread only applies finished records. Every call is safe from any thread.

namespace eng {

class TcpTransport {
public:
    using ConnId = int;

    // Called on the I/O thread, one connection's calls in stream order.
    struct Events {
        // A connection is up (accepted, or an outgoing connect that succeeded).
        std::function<void(ConnId, const std::string& remote)> opened;
        // Bytes read; returning false closes the connection (a bad stream).
        std::function<bool(ConnId, std::string_view bytes)> received;
        // The connection is over: once per connection, also for a connect that failed.
        std::function<void(ConnId, const std::string& why)> closed;
    };

    explicit TcpTransport(Events events);
    ~TcpTransport();  // closes everything and joins the I/O thread; no event follows
    TcpTransport(const TcpTransport&) = delete;
    TcpTransport& operator=(const TcpTransport&) = delete;

    // Binds `address` (numeric, v4 or v6) and listens. Port 0 takes a free port. Returns the
    // bound port, or why it failed (nothing then listens).
    Result<uint16_t> Listen(const std::string& address, uint16_t port, int backlog = 4);
    void StopListening();
    bool listening() const { return listening_.load(); }

    // Starts connecting (name lookup included) off the calling thread; `opened` or `closed`
    // tells how it went. The id is valid at once (sends wait for the connection).
    ConnId Connect(const std::string& host, uint16_t port);

    // Queues bytes to write in order. A peer that reads nothing while more than
    // kMaxPendingBytes wait is closed, so it cannot make the writer hold unbounded memory.
    void Send(ConnId conn, std::string bytes);
    // The same, held back until the next Flush (or Close), so that a frame's many records wake
    // the I/O thread once and leave in one write per connection.
    void Hold(ConnId conn, std::string bytes);
    void Flush();
    // Closes a connection; with `afterWrites` its queued bytes go out first.
    void Close(ConnId conn, bool afterWrites = false);
    void CloseAll();

    static constexpr size_t kMaxPendingBytes = 16u * 1024 * 1024;

    // Whether `text` is a numeric IPv4 or IPv6 address (no name lookup).
    static bool IsAddressLiteral(const std::string& text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::atomic<bool> listening_{false};
};

}  // namespace eng
