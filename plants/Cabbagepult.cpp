#include "plants/Cabbagepult.h"

#include "core/GameConf.h"
#include "plants/PlantRegistry.h"

// Fires by handing the shared Pult launcher the current aim, the cabbage template and this plant's
// damage.
LAWN_REGISTER_PLANT(Cabbagepult)

void Cabbagepult::CreateCabbage() {
    Pult::Launch(*this, Aim(), GameConf::Get().Cabbage, {-0.27f, 0.75f}, -57.0f, 123.0f, attackValue());
}
