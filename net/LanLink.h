#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/io/Result.h"
#include "engine/net/TcpTransport.h"
#include "net/Frame.h"
#include "net/NetService.h"

namespace net {

// What the link hands to the game thread, in arrival order.
class LinkListener {
public:
    virtual ~LinkListener() = default;
    virtual void OnOpened(ConnId conn, const std::string& remote) = 0;
    virtual void OnFrame(ConnId conn, const DecodedFrame& frame) = 0;
    virtual void OnClosed(ConnId conn, const std::string& why) = 0;
};

// The LAN stream of one peer: the transport's I/O thread cuts each connection's bytes into frames
// and decodes them as the codes of the other side (a host decodes guest codes, a guest host
// codes); the game thread takes the results at one point of its frame (Drain, through the
// NetService's Source). A stream with a bad length or a malformed record is closed there, after
// the frames before it; a connection that floods faster than the game applies is closed too.
class LanLink : public Source {
public:
    enum class Side { Host, Guest };
    LanLink(Side side, LinkListener& listener);
    ~LanLink() override;

    eng::Result<uint16_t> Listen(const std::string& address, uint16_t port) {
        return transport_.Listen(address, port);
    }
    void StopListening() { transport_.StopListening(); }
    ConnId Connect(const std::string& host, uint16_t port) { return transport_.Connect(host, port); }
    // Frames go out at the next Flush (the net service flushes once per frame) or Close.
    void Send(ConnId conn, std::string frame) { transport_.Hold(conn, std::move(frame)); }
    void Flush() { transport_.Flush(); }
    void Close(ConnId conn, bool afterWrites = false) { transport_.Close(conn, afterWrites); }
    void CloseAll() { transport_.CloseAll(); }

    void Drain() override;

    // Frames of one connection waiting for the game thread; more closes it.
    static constexpr int kMaxQueuedFrames = 4096;

private:
    struct Event {
        enum class Kind { Opened, Frame, Closed } kind;
        ConnId conn;
        std::string text;  // remote address, or why it closed
        DecodedFrame frame;
    };
    bool Received(ConnId conn, std::string_view bytes);  // I/O thread
    void Push(Event e);

    Side side_;
    LinkListener& listener_;
    std::unordered_map<ConnId, FrameReader> readers_;       // I/O thread only
    std::unordered_map<ConnId, std::string> closeReasons_;  // I/O thread only
    std::mutex mutex_;
    std::deque<Event> queue_;
    std::unordered_map<ConnId, int> queued_;  // frames per connection in queue_
    eng::TcpTransport transport_;             // last: its thread stops before the rest goes
};

}  // namespace net
