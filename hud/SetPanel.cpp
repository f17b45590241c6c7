#include "hud/SetPanel.h"

#include "core/SaveRecords.h"

void SetPanel::VolumeInit(const SettingSave& save) { is1080P = save.isF1080P; }
