#pragma once
#include <string>

#include "core/GameTypes.h"

// The almanac's entry table: name, rich-text description and backdrop of every plant and zombie
// kind that has an entry, and the cost and cool-down lines every entry carries.
struct AlmanacEntry {
    std::string name;
    std::string description;  // rich text, lines split by "\n"
    int backdrop = 0;
};

namespace AlmanacEntries {

inline constexpr const char* kSummaryColor = "#2B345B";
inline constexpr const char* kValueColor = "#D54130";
inline constexpr const char* kTraitColor = "#52BE00";
inline constexpr const char* kSleepColor = "#8E39A8";
inline constexpr const char* kWaterColor = "#21A4D4";

// The entry of a plant kind, or null for a kind without one.
const AlmanacEntry* OfPlant(PlantType type);
const AlmanacEntry* OfZombie(ZombieType type);
int PlantEntryCount();
int ZombieEntryCount();

// "花费:<color=#D54130>" cost "</color>", the cost text as handed in.
std::string CostLine(const std::string& cost);
// "短" below 8 s, "中等" below 25 s, "长" below 40 s, "非常长" from 40 s on.
const char* CdWord(float cd);
std::string CdLine(float cd);

}  // namespace AlmanacEntries
