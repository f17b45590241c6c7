/*
 * The message tables expand into switch cases here, so a new row needs no edit in these functions,
 * and two rows sharing a code in one table fail to compile as duplicate cases.
 */
#include "net/NetCodes.h"

namespace net {

namespace {
std::string Label(const char* name, uint16_t value) {
    // The high byte is the type and the low byte the subtype: 512 with SpawnPlant gives
    // "SpawnPlant 2/0".
    return std::string(name) + " " + std::to_string(value >> 8) + "/" + std::to_string(value & 0xFF);
}
}  // namespace

#define LAWN_NET_CASE(name, type, sub, payload) case CodeValue(type, sub):

bool IsHostMsg(uint8_t type, uint8_t subtype) {
    switch (CodeValue(type, subtype)) {
        LAWN_HOST_MSGS(LAWN_NET_CASE)
        return true;
        default:
            return false;
    }
}

bool IsGuestMsg(uint8_t type, uint8_t subtype) {
    switch (CodeValue(type, subtype)) {
        LAWN_GUEST_MSGS(LAWN_NET_CASE)
        return true;
        default:
            return false;
    }
}
#undef LAWN_NET_CASE

#define LAWN_NET_NAME(name, type, sub, payload) \
    case CodeValue(type, sub):                  \
        return Label(#name, CodeValue(type, sub));

std::string NameOf(HostMsg c) {
    // A cast can produce a value that no row names, hence the default.
    switch (static_cast<uint16_t>(c)) {
        LAWN_HOST_MSGS(LAWN_NET_NAME)
        default:
            return "?";
    }
}

std::string NameOf(GuestMsg c) {
    switch (static_cast<uint16_t>(c)) {
        LAWN_GUEST_MSGS(LAWN_NET_NAME)
        default:
            return "?";
    }
}
#undef LAWN_NET_NAME

}  // namespace net
