#pragma once
#include <string>

namespace eng {
class World;
}
struct SynItem;

// Registers the plant records of the state record (SynItem, Type 0 and 1) on the World's net
// service: on a guest the host's record goes to the plant with its online id; on the host a
// guest's record is applied only where that guest may cause it (a kind's own click record that
// the kind accepts from that guest's player); base records are never taken from a guest.
void RegisterPlantNetHandlers(eng::World& world);

// The host's check of one guest record: whether it was applied. `player` is the roster name of
// the guest's connection.
bool ApplyGuestPlantRecord(const SynItem& syn, const std::string& player, int conn = -1);
// A guest applying the host's record: whether a plant took it.
bool ApplyHostPlantRecord(const SynItem& syn);
