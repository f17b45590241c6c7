#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class LVFlag;

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The wave meter: a bar that fills from its right end to its left as the zombies of ordinary
// waves spawn, by weight; a zombie head marks the filled end and a flag stands at each big wave.
// Positions along the bar are the meter's local x in reference pixels.
class FlagMeter : public eng::Behaviour {
    ENG_SINGLETON(FlagMeter)
public:
    eng::Ref<eng::Image> Head;     // child "Head"
    eng::Ref<eng::Image> MaskImg;  // child "FullMeter": the filled part of the bar
    int Allweight = 0;             // summed weight of every ordinary wave of every yard
    std::vector<eng::Ref<LVFlag>> FlagList;
    eng::Ref<eng::RectTransform> SizeMark1;  // the bar's left end
    eng::Ref<eng::RectTransform> SizeMark2;  // the bar's right end
    eng::Ref<eng::Text> name1, name2, name3;

    static constexpr eng::Color kEasyName{1.0f, 0.9254902f, 0.0f, 1.0f};
    static constexpr eng::Color kHardName{1.0f, 0.2901961f, 0.0f, 1.0f};

    void Start() override;
    // Finds Head and MaskImg (also done at the first frame).
    void FindParts();

    // Writes the level name into the three layers; the middle one is coloured by difficulty.
    void SetLvlName(const std::string& name, bool isEasy);
    // Builds the meter for the current level of LV: hidden when the level has no ordinary wave.
    void CreateFlag(int allWeight);
    // Advances the meter by one spawned zombie; zombies of a running big wave do not count.
    void UpdateHead(int weight);
    // Raises flag number index (0-based, in wave order).
    void FlagRise(int index);
    // Head back at the right end, no fill, no flags.
    void ResetFlagMeter();

    // The bar's length in reference pixels.
    float BarLength() const;

    // The meter under a UI parent, bottom right of the screen, scaled to 0 until a level builds it.
    static FlagMeter* Build(eng::World& world, eng::GameObject* parent);

private:
    // Whether a big wave is running now (its zombies leave the meter alone).
    bool BigWaveRunning() const;
};
