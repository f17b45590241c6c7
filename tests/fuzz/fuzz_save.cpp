// Profile, progress and settings files: any bytes unscramble to text, and any text reads as the
// record or gives an error.
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/SaveRecords.h"
#include "engine/base/Utf.h"
#include "engine/io/JsonRecord.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    const std::string bytes = fuzz::Text(data, size);
    // As the game reads a file: unscrambled first, then read as each kind of save.
    const std::u16string& key = GameConfig::Get().scrambleKey;
    const std::string plain = eng::Utf::Utf16ToUtf8(GameManager::Scramble(key, eng::Utf::Utf8ToUtf16(bytes)));
    for (const std::string* text : {&bytes, &plain}) {
        (void)eng::Json::Parse<UserSave>(*text, "profile");
        (void)eng::Json::Parse<SettingSave>(*text, "settings");
        if (auto series = eng::Json::Parse<LvSeries>(*text, "progress")) {
            // A win of the series' first level, counted on what was read (no file is written:
            // the manager has no save folder).
            if (series->LvSaves.empty()) continue;
            static GameManager* gm = fuzz::World().Make<GameManager>("GameManager");
            static LV* lv = fuzz::World().Make<LV>("LV");
            static LVManager* lvm = fuzz::World().Make<LVManager>("LVManager");
            lvm->PassTime = 100;
            lv->CurrLvId = series->LvSaves.front().LvId;
            gm->CurrLvSeries = std::move(*series);
            for (bool easy : {true, false}) {
                lv->IsEasy = easy;
                gm->SaveLvInfo(true);
            }
        }
    }
    fuzz::TrimLog();
    return 0;
}
