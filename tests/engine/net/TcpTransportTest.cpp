/*
 * Runs transports against each other over loopback and checks byte order, closing and failure
 * reports. Each End collects what its transport's callbacks deliver, and those arrive while the
 * test thread merely sleeps and polls through Within. The state they share is therefore atomic or
 * guarded by a mutex. Connections must be reported open before their ids can be used for sending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/TcpTransport.h"

namespace {

// One end of a loopback stream: what it read, and its events.
struct End {
    // Guards the received text only; the counters and the id are atomic.
    std::mutex mutex;
    std::string read;
    std::atomic<int> opened{0}, closed{0};
    std::atomic<int> conn{-1};
    // Declared last so that it is built after, and destroyed before, the members its callbacks
    // write to through the captured pointer.
    eng::TcpTransport transport{
        eng::TcpTransport::Events{[this](int c, const std::string&) {
                                      // Stored before the count goes up, so whoever sees opened ==
                                      // 1 also sees a valid id.
                                      conn = c;
                                      ++opened;
                                  },
                                  [this](int, std::string_view bytes) {
                                      std::lock_guard<std::mutex> lock(mutex);
                                      read.append(bytes);
                                      // Searches everything received so far, since TCP may split
                                      // "bad" across two reads. Returning false asks the transport
                                      // to close.
                                      return read.find("bad") == std::string::npos;  // a bad stream closes
                                  },
                                  [this](int, const std::string&) { ++closed; }}};
    std::string Read() {
        std::lock_guard<std::mutex> lock(mutex);
        return read;
    }
};

template <class F>
bool Within(F done) {
    // Five seconds is only the limit for a failing run; a condition that comes true is noticed
    // within a few milliseconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace

TEST(TcpTransport, CarriesBytesBothWaysInOrderAndEndsEachConnectionOnce) {
    End host, guest;
    EXPECT_FALSE(host.transport.listening()) << "nothing listens until asked";
    // Port 0 lets the system pick a free port, and the result carries the real number for the
    // guest to use.
    auto port = host.transport.Listen("127.0.0.1", 0);
    ASSERT_TRUE(static_cast<bool>(port));
    EXPECT_TRUE(host.transport.listening());
    guest.transport.Connect("127.0.0.1", *port);
    ASSERT_TRUE(Within([&] { return host.opened == 1 && guest.opened == 1; }));

    // 307200 bytes; with "ab" and "cd" around it, a lost or reordered piece shows in the
    // comparison.
    std::string big(300 * 1024, 'x');  // more than one read
    guest.transport.Send(guest.conn, "ab");
    guest.transport.Send(guest.conn, big);
    guest.transport.Send(guest.conn, "cd");
    ASSERT_TRUE(Within([&] { return host.Read().size() == big.size() + 4; }));
    EXPECT_EQ(host.Read(), "ab" + big + "cd");
    host.transport.Send(host.conn, "hello");
    ASSERT_TRUE(Within([&] { return guest.Read() == "hello"; }));

    // The receiver refuses a bad stream: both ends see one close.
    guest.transport.Send(guest.conn, "bad");
    ASSERT_TRUE(Within([&] { return host.closed == 1 && guest.closed == 1; }));
    guest.transport.Send(guest.conn, "late");  // harmless once closed
    // Polling cannot prove that something does not happen, so this pause gives a wrong second
    // close time to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(guest.closed, 1);
}

TEST(TcpTransport, ALastMessageReachesThePeerBeforeTheCloseAndFailuresAreReported) {
    End host, guest;
    auto port = host.transport.Listen("127.0.0.1", 0);
    ASSERT_TRUE(static_cast<bool>(port));
    guest.transport.Connect("127.0.0.1", *port);
    ASSERT_TRUE(Within([&] { return host.opened == 1; }));
    guest.transport.Send(guest.conn, "unread bytes");
    host.transport.Send(host.conn, "goodbye");
    // Closing a TCP socket with unread incoming data commonly sends a reset, which can discard
    // bytes the peer has not read yet. The guest must still get "goodbye".
    host.transport.Close(host.conn, true);
    ASSERT_TRUE(Within([&] { return guest.closed == 1; }));
    EXPECT_EQ(guest.Read(), "goodbye");

    End other;
    EXPECT_FALSE(other.transport.Listen("127.0.0.1", *port)) << "the port is taken";
    EXPECT_FALSE(other.transport.Listen("not an address", 0));
    EXPECT_FALSE(other.transport.listening());
    // Must come before the next connection attempt, which relies on nobody listening on that port.
    host.transport.StopListening();
    End late;
    late.transport.Connect("127.0.0.1", *port);
    ASSERT_TRUE(Within([&] { return late.closed == 1; }));
    // A failed connection is reported through the close callback alone, with no open before it.
    EXPECT_EQ(late.opened, 0);
}
