/*
 * Network callbacks become Events in a mutex-guarded queue, and Drain hands them to the listener
 * on whichever thread calls it. Each connection has a reader that keeps partial frames between
 * chunks, and its frames are decoded before they are queued. When this code ends a stream it notes
 * why in closeReasons_ and returns false; the transport's close callback then puts that note in
 * the Closed event in place of its own text.
 */
#include "net/LanLink.h"

#include <vector>

namespace net {

LanLink::LanLink(Side side, LinkListener& listener)
    : side_(side),
      listener_(listener),
      transport_(eng::TcpTransport::Events{
          [this](ConnId c, const std::string& remote) {
              Push({Event::Kind::Opened, c, remote, {}});
          },
          [this](ConnId c, std::string_view bytes) { return Received(c, bytes); },
          [this](ConnId c, const std::string& why) {
              auto reason = closeReasons_.find(c);
              std::string text = reason != closeReasons_.end() ? reason->second : why;
              if (reason != closeReasons_.end()) closeReasons_.erase(reason);
              readers_.erase(c);
              Push({Event::Kind::Closed, c, std::move(text), {}});
          }}) {}

LanLink::~LanLink() = default;

bool LanLink::Received(ConnId conn, std::string_view bytes) {
    FrameReader& reader = readers_[conn];
    std::vector<Frame> frames;
    const bool open = reader.Feed(bytes, frames);
    for (const Frame& f : frames) {
        DecodedFrame d = side_ == Side::Host ? NetService::DecodeFromGuest(f) : NetService::DecodeFromHost(f);
        // Only a known code with a malformed payload ends the stream; unknown codes and
        // out-of-range values are queued like good frames.
        const bool malformed = d.known && d.verdict == Verdict::Malformed;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // With no Drain in between, frames 1 to 4096 pass; number 4097 is dropped and ends the
            // stream.
            if (++queued_[conn] > kMaxQueuedFrames) {
                closeReasons_[conn] = "more than " + std::to_string(kMaxQueuedFrames) + " frames waiting";
                return false;
            }
        }
        // Must come before Push, which moves d away.
        const std::string code = std::to_string(d.type) + "/" + std::to_string(d.subtype);
        Push({Event::Kind::Frame, conn, {}, std::move(d)});
        if (malformed) {
            closeReasons_[conn] = "a malformed " + code;
            return false;
        }
    }
    if (!open) closeReasons_[conn] = reader.error();
    return open;
}

void LanLink::Push(Event e) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(e));
}

void LanLink::Drain() {
    std::deque<Event> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping keeps the lock short: listeners run without it, and events arriving meanwhile
        // wait for the next Drain.
        batch.swap(queue_);
        queued_.clear();
    }
    for (Event& e : batch) {
        switch (e.kind) {
            case Event::Kind::Opened:
                listener_.OnOpened(e.conn, e.text);
                break;
            case Event::Kind::Frame:
                listener_.OnFrame(e.conn, e.frame);
                break;
            case Event::Kind::Closed:
                listener_.OnClosed(e.conn, e.text);
                break;
        }
    }
}

}  // namespace net
