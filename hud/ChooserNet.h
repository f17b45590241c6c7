#pragma once
#include <string>

#include "core/GameTypes.h"

namespace eng {
class World;
}

// The LAN side of choosing cards and digging, in one place: the roles the choosers and the
// shovel ask about and the records they send. Offline every call is a no-op or answers as a
// lone player does.
namespace ChooserNet {

// The local player only watches this battle (the LAN roster says; offline never).
bool LocalIsSpectator();
// The local player's name ("" without a profile).
std::string LocalName();
// A card was chosen: a guest tells the host, the host tells every guest under its own name.
void AnnounceChoice(PlantType plant, ZombieType zombie);
// A guest's ready toggle goes to the host.
void SendPrepare(bool isPrepare);
// Whether every guest in the battle roster is ready or only watches (the host's start button
// waits for it); the LAN roster keeps the marks.
bool GuestsReady();

// The records of choosing and digging each side applies: on the host a guest's dig request and
// shovel preview (done as the player bound to the connection, whatever name the record carries);
// on a guest the host's start of the fight and the digs it announces.
void RegisterHandlers(eng::World& world);

}  // namespace ChooserNet
