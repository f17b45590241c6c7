#pragma once
#include <any>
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
    // The frame's sends are done: what was held back may go out (once per frame).
    virtual void Flush() {}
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

// How a received payload fared in decoding. A malformed one (not its code's record: bad JSON, a
// wrong key or type, too deep, too large) ends the connection; one with a value its field cannot
// mean is dropped alone.
enum class Verdict { Ok, Malformed, OutOfRange };

// A frame decoded into its code's payload, ready for the game thread. Decoding needs no World and
// touches nothing shared, so the transport does it on its own thread.
struct DecodedFrame {
    uint8_t type = 0;
    uint8_t subtype = 0;
    bool known = false;  // the code is in the receiving direction's table
    Verdict verdict = Verdict::Ok;
    std::string why;  // what was wrong, for the log
    std::any value;   // the PayloadOf<code>, when Ok
};

// The most bytes a payload of that form can need: no sender comes near these, so a larger one is
// refused before it is parsed. Nesting deeper than kMaxPayloadDepth is refused the same way.
inline constexpr size_t kMaxTextPayload = 8 * 1024;
inline constexpr size_t kMaxRecordPayload = 16 * 1024;
inline constexpr int kMaxPayloadDepth = 8;
// "" when the JSON text nests no deeper than kMaxPayloadDepth, else why; one pass, no parsing.
std::string CheckNesting(std::string_view json);

// A source of received frames that the service applies once per frame, at the start of the
// World's step, in the order they arrived (the LAN link).
class Source {
public:
    virtual ~Source() = default;
    virtual void Drain() = 0;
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
                                                                                  const std::any& v) {
            h(from, std::any_cast<const PayloadOf<C>&>(v));
        };
    }
    bool HasHandler(HostMsg c) const { return fromHost_.count(static_cast<uint16_t>(c)) != 0; }
    bool HasHandler(GuestMsg c) const { return fromGuest_.count(static_cast<uint16_t>(c)) != 0; }

    // A frame the host sent, on a guest.
    Delivery DeliverFromHost(ConnId from, const Frame& frame);
    // A frame a guest sent, on the host.
    Delivery DeliverFromGuest(ConnId from, const Frame& frame);

    // The two halves of delivering, for the transport: decoding (any thread, no World) and
    // applying what was decoded (the game thread; a refused payload is logged here).
    static DecodedFrame DecodeFromHost(const Frame& frame);
    static DecodedFrame DecodeFromGuest(const Frame& frame);
    Delivery ApplyFromHost(ConnId from, const DecodedFrame& decoded);
    Delivery ApplyFromGuest(ConnId from, const DecodedFrame& decoded);
    // The log line of a refused payload ("net: dropped a malformed <code> from connection <id>").
    static void LogRefused(bool fromHost, ConnId from, const DecodedFrame& decoded);

    // The received frames to apply at the start of each step (not owned; null for none).
    void SetSource(Source* source) { source_ = source; }
    void OnInput(eng::World&) override {
        if (source_) source_->Drain();
    }
    // After the frame's updates: what was sent during the frame goes out together.
    void OnLateFrame(eng::World&, float) override {
        if (sink_) sink_->Flush();
    }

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
        std::optional<T> out;
        std::string why;
        if (Check(payload, out, why) != Verdict::Ok) return Reject(what, from, why);
        return out;
    }
    // Decode without logging: the verdict, the payload when Ok, why when not.
    template <class T>
    static Verdict Check(const std::string& payload, std::optional<T>& out, std::string& why) {
        if constexpr (std::is_same_v<T, Text>) {
            if (payload.size() > kMaxTextPayload)
                return Refuse(why, "text of " + std::to_string(payload.size()) + " bytes");
            out = Text{payload};
        } else if constexpr (std::is_same_v<T, Empty>) {
            // The empty codes carry nothing; stray bytes are ignored but a flood is not kept.
            if (payload.size() > kMaxTextPayload)
                return Refuse(why, "an empty code with " + std::to_string(payload.size()) + " bytes");
            out = Empty{};
        } else {
            if (payload.size() > kMaxRecordPayload)
                return Refuse(why, "a record of " + std::to_string(payload.size()) + " bytes");
            why = CheckNesting(payload);
            if (!why.empty()) return Verdict::Malformed;
            auto value = ParseRecordText(payload);
            if (!value) return Refuse(why, value.error());
            auto record = eng::Json::FromValue<T>(*value);
            if (!record) return Refuse(why, record.error());
            eng::Json::Value canonical = eng::Json::ToValue(*record);
            why = ShapeMismatch(*value, canonical);
            if (!why.empty()) return Verdict::Malformed;
            why = NonFinite(canonical);
            if (!why.empty()) return Verdict::OutOfRange;
            if constexpr (requires { NetCheck(*record); }) {
                why = NetCheck(*record);
                if (!why.empty()) return Verdict::OutOfRange;
            }
            out = std::move(*record);
        }
        return Verdict::Ok;
    }

private:
    using Entry = std::function<void(ConnId, const std::any&)>;
    static Verdict Refuse(std::string& why, std::string text) {
        why = std::move(text);
        return Verdict::Malformed;
    }
    // "" when every number of the tree is finite (a float field read from 1e300 is not).
    static std::string NonFinite(const eng::Json::Value& v);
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
    Delivery Apply(std::unordered_map<uint16_t, Entry>& table, ConnId from, const DecodedFrame& d,
                   bool fromHost);

    Sink* sink_ = nullptr;
    Source* source_ = nullptr;
    bool capturing_ = false;
    std::vector<SentMessage> captured_;
    std::unordered_map<uint16_t, Entry> fromHost_;   // applied on a guest
    std::unordered_map<uint16_t, Entry> fromGuest_;  // applied on the host
};

}  // namespace net
