#include "net/NetService.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace net {

NetService* NetService::Current() {
    eng::World* w = eng::World::Current();
    return w ? &w->Service<NetService>() : nullptr;
}

NetService& NetService::Of(eng::World& world) { return world.Service<NetService>(); }

void NetService::SendRaw(uint8_t type, uint8_t subtype, std::string payload, Target target) {
    if (sink_) sink_->Send(EncodeFrame(type, subtype, payload), target);
    if (capturing_) captured_.push_back(SentMessage{type, subtype, std::move(payload), target});
}

Delivery NetService::DeliverFromHost(ConnId from, const Frame& frame) {
    return Deliver(fromHost_, IsHostMsg(frame.type, frame.subtype), from, frame);
}

Delivery NetService::DeliverFromGuest(ConnId from, const Frame& frame) {
    return Deliver(fromGuest_, IsGuestMsg(frame.type, frame.subtype), from, frame);
}

Delivery NetService::Deliver(std::unordered_map<uint16_t, Entry>& table, bool known, ConnId from,
                             const Frame& frame) {
    if (!known) return Delivery::UnknownCode;
    auto it = table.find(CodeValue(frame.type, frame.subtype));
    if (it == table.end()) return Delivery::NoHandler;
    return it->second(from, frame);
}

eng::Result<eng::Json::Value> NetService::ParseRecordText(const std::string& text) {
    auto value = eng::Json::ParseText(text);
    if (!value) return eng::Error{value.error()};
    if (!value->is_object())
        return eng::Error{std::string("expected an object, got ") + eng::Json::TypeName(*value)};
    return value;
}

std::string NetService::ShapeMismatch(const eng::Json::Value& in, const eng::Json::Value& canonical) {
    // Both trees come from the same record type, so a difference is a key the writer did not
    // write or one it could not have written.
    if (canonical.is_object() && in.is_object()) {
        for (auto it = canonical.begin(); it != canonical.end(); ++it) {
            auto found = in.find(it.key());
            if (found == in.end()) return "missing key \"" + it.key() + "\"";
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

std::nullopt_t NetService::Reject(const std::string& what, ConnId from, const std::string& why) {
    eng::Log::Warning("net: dropped a malformed " + what + " from connection " + std::to_string(from) + ": " +
                      why);
    return std::nullopt;
}

}  // namespace net
