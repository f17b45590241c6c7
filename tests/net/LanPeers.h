#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/TcpTransport.h"
#include "net/Frame.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "support/Harness.h"

namespace test {

// A peer on loopback that writes whatever bytes a test gives it (well-formed or not) and cuts
// what it reads into frames. Connects at once (`port` of a listening host), or listens.
class RawPeer {
public:
    RawPeer()
        : transport_(eng::TcpTransport::Events{[this](int c, const std::string&) {
                                                   conn_ = c;
                                                   opened_ = true;
                                               },
                                               [this](int, std::string_view bytes) {
                                                   std::lock_guard<std::mutex> lock(mutex_);
                                                   reader_.Feed(bytes, frames_);
                                                   return true;
                                               },
                                               [this](int, const std::string&) { closed_ = true; }}) {}

    void Connect(uint16_t port) { conn_ = transport_.Connect("127.0.0.1", port); }
    uint16_t Listen() { return *transport_.Listen("127.0.0.1", 0); }

    void Write(std::string bytes) { transport_.Send(conn_.load(), std::move(bytes)); }
    template <net::GuestMsg C>
    void Send(const net::PayloadOf<C>& payload) {
        Write(net::EncodeFrame(net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(payload)));
    }
    template <net::HostMsg C>
    void Send(const net::PayloadOf<C>& payload) {
        Write(net::EncodeFrame(net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(payload)));
    }
    void Raw(uint8_t type, uint8_t sub, const std::string& payload) {
        Write(net::EncodeFrame(type, sub, payload));
    }
    void Close() { transport_.Close(conn_.load()); }

    std::vector<net::Frame> frames() {
        std::lock_guard<std::mutex> lock(mutex_);
        return frames_;
    }
    // The payloads of that code read so far.
    template <auto C>
    std::vector<std::string> Got() {
        std::vector<std::string> out;
        for (const net::Frame& f : frames())
            if (f.type == net::TypeOf(C) && f.subtype == net::SubtypeOf(C)) out.push_back(f.payload);
        return out;
    }
    bool opened() const { return opened_; }
    bool closed() const { return closed_; }

private:
    std::mutex mutex_;
    net::FrameReader reader_;
    std::vector<net::Frame> frames_;
    std::atomic<int> conn_{-1};
    std::atomic<bool> opened_{false};
    std::atomic<bool> closed_{false};
    eng::TcpTransport transport_;  // last: stops before the fields its thread writes
};

// Steps the worlds (one frame each, a little real time between) until `done` holds or the
// bound runs out; whether it held.
template <class Done>
bool StepUntil(std::initializer_list<Harness*> worlds, Done done, double seconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        for (Harness* h : worlds) h->StepFrames(1);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace test
