/*
 * Frames become typed records here and reach the handler registered for their code. Decoding picks
 * the record type from the message tables and stores value, verdict and reason in a DecodedFrame;
 * it uses no handler table, so LanLink can run it on the I/O thread. Applying looks the code up in
 * the table of its direction and calls the handler only for an Ok verdict. CheckNesting, NonFinite
 * and ShapeMismatch return a refusal as text, empty when they find nothing.
 */
#include "net/NetService.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace net {

NetService* NetService::Current() {
    eng::World* w = eng::World::Current();
    return w ? &w->Service<NetService>() : nullptr;
}

NetService& NetService::Of(eng::World& world) { return world.Service<NetService>(); }

// Sending and capturing are independent: with no sink a message can still be captured. The sink
// comes first because capturing moves the payload away.
void NetService::SendRaw(uint8_t type, uint8_t subtype, std::string payload, Target target) {
    if (sink_) sink_->Send(EncodeFrame(type, subtype, payload), target);
    if (capturing_) captured_.push_back(SentMessage{type, subtype, std::move(payload), target});
}

Delivery NetService::DeliverFromHost(ConnId from, const Frame& frame) {
    return ApplyFromHost(from, DecodeFromHost(frame));
}

Delivery NetService::DeliverFromGuest(ConnId from, const Frame& frame) {
    return ApplyFromGuest(from, DecodeFromGuest(frame));
}

namespace {
template <auto C>
void DecodeAs(const Frame& frame, DecodedFrame& d) {
    std::optional<PayloadOf<C>> out;
    d.verdict = NetService::Check<PayloadOf<C>>(frame.payload, out, d.why);
    if (out) d.value = std::move(*out);
}
DecodedFrame Unknown(const Frame& frame) {
    DecodedFrame d;
    d.type = frame.type;
    d.subtype = frame.subtype;
    return d;
}
}  // namespace

#define LAWN_NET_DECODE_HOST(name, type, sub, payload) \
    case CodeValue(type, sub):                         \
        DecodeAs<HostMsg::name>(frame, d);             \
        break;
#define LAWN_NET_DECODE_GUEST(name, type, sub, payload) \
    case CodeValue(type, sub):                          \
        DecodeAs<GuestMsg::name>(frame, d);             \
        break;

DecodedFrame NetService::DecodeFromHost(const Frame& frame) {
    DecodedFrame d = Unknown(frame);
    d.known = IsHostMsg(frame.type, frame.subtype);
    switch (CodeValue(frame.type, frame.subtype)) {
        LAWN_HOST_MSGS(LAWN_NET_DECODE_HOST)
        default:
            break;
    }
    return d;
}

DecodedFrame NetService::DecodeFromGuest(const Frame& frame) {
    DecodedFrame d = Unknown(frame);
    d.known = IsGuestMsg(frame.type, frame.subtype);
    switch (CodeValue(frame.type, frame.subtype)) {
        LAWN_GUEST_MSGS(LAWN_NET_DECODE_GUEST)
        default:
            break;
    }
    return d;
}
#undef LAWN_NET_DECODE_HOST
#undef LAWN_NET_DECODE_GUEST

Delivery NetService::ApplyFromHost(ConnId from, const DecodedFrame& decoded) {
    return Apply(fromHost_, from, decoded, true);
}

Delivery NetService::ApplyFromGuest(ConnId from, const DecodedFrame& decoded) {
    return Apply(fromGuest_, from, decoded, false);
}

// The order of the tests decides the answer: a malformed frame whose code has no handler yields
// NoHandler and is not logged. The tables are separate because codes overlap: 1/0, key 256, is
// LoadLv from the host but PlacePlant from a guest.
Delivery NetService::Apply(std::unordered_map<uint16_t, Entry>& table, ConnId from, const DecodedFrame& d,
                           bool fromHost) {
    if (!d.known) return Delivery::UnknownCode;
    const uint16_t code = CodeValue(d.type, d.subtype);
    auto it = table.find(code);
    if (it == table.end()) return Delivery::NoHandler;
    if (d.verdict != Verdict::Ok) {
        LogRefused(fromHost, from, d);
        return Delivery::Malformed;
    }
    it->second(from, d.value);
    return Delivery::Handled;
}

// Relies on Apply having checked that the code is known; NameOf would otherwise give "?".
void NetService::LogRefused(bool fromHost, ConnId from, const DecodedFrame& d) {
    const uint16_t code = CodeValue(d.type, d.subtype);
    Reject(fromHost ? NameOf(static_cast<HostMsg>(code)) : NameOf(static_cast<GuestMsg>(code)), from,
           d.verdict == Verdict::OutOfRange ? "out of range: " + d.why : d.why);
}

// Scans the text once, without parsing, and counts open brackets outside strings: {"a":"[["}
// reaches depth 1. It does not match bracket kinds or report broken JSON.
std::string CheckNesting(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxPayloadDepth) return "nested deeper than " + std::to_string(kMaxPayloadDepth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return {};
}

// Walks depth first and prefixes object keys on the way out: an infinity at b inside a gives "a:
// b: a number too large". Array elements add no index, and integers pass.
std::string NetService::NonFinite(const eng::Json::Value& v) {
    if (v.is_number_float()) return std::isfinite(v.get<double>()) ? std::string() : "a number too large";
    if (v.is_object() || v.is_array()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            std::string inner = NonFinite(it.value());
            if (!inner.empty()) return v.is_object() ? it.key() + ": " + inner : inner;
        }
    }
    return {};
}

namespace {
// A number no float field can hold (1e300) is refused before any field is read from it.
bool FloatsFit(const eng::Json::Value& v) {
    // The float maximum is about 3.4e38; NaN fails the comparison and is refused too.
    if (v.is_number_float()) return std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
    if (v.is_object() || v.is_array())
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!FloatsFit(it.value())) return false;
    return true;
}
}  // namespace

eng::Result<eng::Json::Value> NetService::ParseRecordText(const std::string& text) {
    auto value = eng::Json::ParseText(text);
    if (!value) return eng::Error{value.error()};
    if (!FloatsFit(*value)) return eng::Error{"a number too large"};
    if (!value->is_object())
        return eng::Error{std::string("expected an object, got ") + eng::Json::TypeName(*value)};
    return value;
}

// Compares keys, not scalar values or types. Missing keys are reported before unknown ones, so a
// misspelt key shows up as missing. Arrays are compared up to the shorter length. The path grows
// as the recursion returns: a roster whose first guest lacks Name gives players: [0]: missing key
// "Name".
std::string NetService::ShapeMismatch(const eng::Json::Value& in, const eng::Json::Value& canonical) {
    // Both trees come from the same record type, so a difference is a key the writer did not
    // write or one it could not have written.
    if (canonical.is_object() && in.is_object()) {
        for (auto it = canonical.begin(); it != canonical.end(); ++it) {
            auto found = in.find(it.key());
            if (found == in.end()) return "missing key \"" + it.key() + "\"";
            // Null is accepted in place of any value, even an object, and nothing below it is
            // compared.
            if (found->is_null()) continue;
            std::string inner = ShapeMismatch(*found, it.value());
            if (!inner.empty()) return it.key() + ": " + inner;
        }
        for (auto it = in.begin(); it != in.end(); ++it)
            if (!canonical.contains(it.key())) return "unknown key \"" + it.key() + "\"";
    } else if (canonical.is_array() && in.is_array()) {
        for (size_t i = 0; i < canonical.size() && i < in.size(); ++i) {
            std::string inner = ShapeMismatch(in[i], canonical[i]);
            if (inner.empty()) continue;
            // Built by appending: GCC 12 warns falsely (-Wrestrict) on "[" + std::to_string(i).
            std::string where = "[";
            where += std::to_string(i);
            where += "]: ";
            return where + inner;
        }
    }
    return {};
}

// Returns nullopt so that a function with an optional result can log and fail in one statement.
std::nullopt_t NetService::Reject(const std::string& what, ConnId from, const std::string& why) {
    eng::Log::Warning("net: dropped a malformed " + what + " from connection " + std::to_string(from) + ": " +
                      why);
    return std::nullopt;
}

}  // namespace net
