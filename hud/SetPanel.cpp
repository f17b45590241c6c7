#include "hud/SetPanel.h"

#include "board/GobalLight.h"
#include "core/PlayerManager.h"
#include "core/SaveRecords.h"
#include "core/SkyManager.h"

void SetPanel::VolumeInit(const SettingSave& save) { is1080P = save.isF1080P; }

void SetPanel::MoreOptionRead(const std::vector<bool>& options) {
    for (size_t i = 0; i < moreOptions.size() && i < options.size(); ++i) moreOptions[i] = options[i];
    if (GobalLight* light = GobalLight::Instance()) light->LightingNotDark = moreOptions[0];
    if (PlayerManager* pm = PlayerManager::Instance()) {
        pm->NormalSunUp = moreOptions[2];
        pm->GetSunUp = moreOptions[3];
    }
    if (SkyManager* sky = SkyManager::Instance()) sky->SlowSunAutoCollect = moreOptions[4];
}

std::vector<bool> SetPanel::MoreOptionWrite() const {
    std::vector<bool> out(moreOptions.begin(), moreOptions.end());
    if (GobalLight* light = GobalLight::Instance()) out[0] = light->LightingNotDark;
    if (PlayerManager* pm = PlayerManager::Instance()) {
        out[2] = pm->NormalSunUp;
        out[3] = pm->GetSunUp;
    }
    if (SkyManager* sky = SkyManager::Instance()) out[4] = sky->SlowSunAutoCollect;
    return out;
}
