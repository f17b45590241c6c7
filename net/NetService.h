#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "engine/scene/WorldService.h"
#include "net/Frame.h"
#include "net/NetCodes.h"

namespace eng {
class World;
}

namespace net {

// A LAN connection as the receiving side numbers it. Handlers get the connection a frame came
// in on, never a name from the record: a host checks a guest's rights by its connection.
using ConnId = int;
inline constexpr ConnId kNoConn = -1;

// Who a host's message goes to.
struct Target {
    enum class Kind { All, AllBut, One };
    Kind kind = Kind::All;
    ConnId conn = kNoConn;

    static Target All() { return {}; }
    // Every guest but `conn`; every guest when `conn` is kNoConn.
    static Target AllBut(ConnId conn) { return conn == kNoConn ? Target{} : Target{Kind::AllBut, conn}; }
    // That guest alone; every guest when `conn` is kNoConn.
    static Target OneOrAll(ConnId conn) { return conn == kNoConn ? Target{} : Target{Kind::One, conn}; }
    bool operator==(const Target&) const = default;
};

// Where frames go once a transport exists: it writes each whole frame with one send.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void Send(const std::string& frame, Target target) = 0;
};

// One message as it would have gone out.
struct SentMessage {
    uint8_t type = 0;
    uint8_t subtype = 0;
    std::string payload;
    Target target;

    bool Is(HostMsg c) const { return type == TypeOf(c) && subtype == SubtypeOf(c); }
    bool Is(GuestMsg c) const { return type == TypeOf(c) && subtype == SubtypeOf(c); }
};

// What became of a received frame.
enum class Delivery {
    Handled,      // decoded and handed to its handler
    UnknownCode,  // not in this direction's table: dropped
    NoHandler,    // in the table, but nothing here applies it: dropped
    Malformed,    // the payload is not its record: dropped and logged
};

// The World's LAN endpoint for the game: encodes records into frames and hands them to the
// transport, and hands received frames to the handlers that the game's folders registered per
// code. Without a transport (offline, and until one is installed) sending does nothing, or is
// recorded while capturing, so tests can read what the game sent.
class NetService : public eng::WorldService {
public:
    // The current World's service (made on first use); null without a current World.
    static NetService* Current();
    static NetService& Of(eng::World& world);

    // --- sending --------------------------------------------------------------------------
    // The transport, or null for none. Not owned.
    void SetSink(Sink* sink) { sink_ = sink; }
    Sink* sink() const { return sink_; }
    // While capturing every message sent is also kept, in order.
    void SetCapture(bool on) { capturing_ = on; }
    bool capturing() const { return capturing_; }
    const std::vector<SentMessage>& captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }

    // Host to guests.
    template <HostMsg C>
    void Send(const PayloadOf<C>& payload, Target target = Target::All()) {
        SendRaw(TypeOf(C), SubtypeOf(C), Encode(payload), target);
    }
    // Guest to host.
    template <GuestMsg C>
    void Send(const PayloadOf<C>& payload) {
        SendRaw(TypeOf(C), SubtypeOf(C), Encode(payload), Target::All());
    }
    void SendRaw(uint8_t type, uint8_t subtype, std::string payload, Target target);

    // --- receiving ------------------------------------------------------------------------
    template <auto C>
    using Handler = std::function<void(ConnId from, const PayloadOf<C>& payload)>;

    // Registers what applies a code; a later registration for the same code replaces it.
    // Host codes are applied on a guest, guest codes on the host.
    template <auto C>
    requires MsgCode<decltype(C)>
    void On(Handler<C> handler) {
        Table<decltype(C)>()[static_cast<uint16_t>(C)] = [h = std::move(handler)](ConnId from,
                                                                                  const Frame& f) {
            std::optional<PayloadOf<C>> value = Decode<PayloadOf<C>>(f.payload, from, NameOf(C));
            if (!value) return Delivery::Malformed;
            h(from, *value);
            return Delivery::Handled;
        };
    }
    bool HasHandler(HostMsg c) const { return fromHost_.count(static_cast<uint16_t>(c)) != 0; }
    bool HasHandler(GuestMsg c) const { return fromGuest_.count(static_cast<uint16_t>(c)) != 0; }

    // A frame the host sent, on a guest.
    Delivery DeliverFromHost(ConnId from, const Frame& frame);
    // A frame a guest sent, on the host.
    Delivery DeliverFromGuest(ConnId from, const Frame& frame);

    // --- payload form ---------------------------------------------------------------------
    static std::string Encode(const Text& t) { return t.text; }
    static std::string Encode(const Empty&) { return {}; }
    template <class R>
    static std::string Encode(const R& record) {
        return eng::Json::Dump(record, false);
    }
    // The payload as T; a record that is not valid JSON, has a key missing or extra, or a value
    // of the wrong type gives nothing, with a line in the debug log naming the connection.
    template <class T>
    static std::optional<T> Decode(const std::string& payload, ConnId from, const std::string& what) {
        if constexpr (std::is_same_v<T, Text>) {
            return Text{payload};
        } else if constexpr (std::is_same_v<T, Empty>) {
            return Empty{};
        } else {
            auto value = ParseRecordText(payload);
            if (!value) return Reject(what, from, value.error());
            auto record = eng::Json::FromValue<T>(*value);
            if (!record) return Reject(what, from, record.error());
            std::string shape = ShapeMismatch(*value, eng::Json::ToValue(*record));
            if (!shape.empty()) return Reject(what, from, shape);
            if constexpr (requires { NetCheck(*record); }) {
                std::string bad = NetCheck(*record);
                if (!bad.empty()) return Reject(what, from, bad);
            }
            return std::move(*record);
        }
    }

private:
    using Entry = std::function<Delivery(ConnId, const Frame&)>;
    template <class Code>
    std::unordered_map<uint16_t, Entry>& Table() {
        if constexpr (std::is_same_v<Code, HostMsg>)
            return fromHost_;
        else
            return fromGuest_;
    }
    static eng::Result<eng::Json::Value> ParseRecordText(const std::string& text);
    // "" when `in` has exactly the keys (and array lengths) of the record read from it.
    static std::string ShapeMismatch(const eng::Json::Value& in, const eng::Json::Value& canonical);
    static std::nullopt_t Reject(const std::string& what, ConnId from, const std::string& why);
    Delivery Deliver(std::unordered_map<uint16_t, Entry>& table, bool known, ConnId from, const Frame& frame);

    Sink* sink_ = nullptr;
    bool capturing_ = false;
    std::vector<SentMessage> captured_;
    std::unordered_map<uint16_t, Entry> fromHost_;   // applied on a guest
    std::unordered_map<uint16_t, Entry> fromGuest_;  // applied on the host
};

}  // namespace net
