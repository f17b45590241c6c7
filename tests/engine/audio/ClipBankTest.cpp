/*
 * Checks where a clip's samples come from: a sound file in the bank's folder wins, then a recipe
 * that is synthesised, then a fallback that depends on the name. How a clip sounds cannot be
 * asserted, so the tests measure loudness and length, compare recipes and compare samples for
 * equality. Bad input of either kind, recipe text or sound file, must be logged and still leave an
 * audible clip. Because the bank caches what it returns, the order of setup and the first Get
 * matters.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipBank.h"
#include "engine/audio/Synth.h"
#include "support/Harness.h"
#include "support/ParamName.h"

namespace {

using eng::ClipBank;

// Root mean square, used as a measure of loudness. Samples of 0.5 and -0.5 give 0.5, where a plain
// average would give 0. The sum is a double because a long tune adds up a great many small
// squares, which a float would round away. An empty vector counts as silence, which also avoids
// dividing by zero.
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Every clip name the game's clip table uses, in its order.
const char* const kGameClips[] = {"ButtonClick",
                                  "Pause",
                                  "ReadySetPlant",
                                  "Noooon",
                                  "Shovel",
                                  "GetPlant",
                                  "SunClick",
                                  "SunClickHigh",
                                  "MoonClick",
                                  "EvilLaugh",
                                  "Plant1",
                                  "Plant2",
                                  "PlantWater",
                                  "splat1",
                                  "splat2",
                                  "splat3",
                                  "FirePea",
                                  "FrozenPea",
                                  "Frozen",
                                  "BigChomp",
                                  "gravestone_chomp",
                                  "CherryBoom",
                                  "Jalapenoboom",
                                  "reverse_explosion",
                                  "PotatoMineboom",
                                  "Squashemm1",
                                  "Squashemm2",
                                  "DirtRise",
                                  "Throw",
                                  "Throw2",
                                  "Doomm",
                                  "Puff",
                                  "Fume",
                                  "Ignite",
                                  "Ignite2",
                                  "blover",
                                  "plantern",
                                  "floop",
                                  "plantgrow",
                                  "mindControlled",
                                  "melonimpact",
                                  "melonimpact2",
                                  "kernalpult1",
                                  "kernalpult2",
                                  "butter",
                                  "magnetshroom",
                                  "wakeup",
                                  "coblaunch",
                                  "shoop",
                                  "zizzle1",
                                  "zizzle2",
                                  "EatPlant1",
                                  "EatPlant2",
                                  "EatPlant3",
                                  "EatPlantClear1",
                                  "EatPlantClear2",
                                  "ZombieYell",
                                  "Zombiefail1",
                                  "Zombiefail2",
                                  "ZombieEnteringWater",
                                  "glissor",
                                  "gargantuar_thump",
                                  "gargantuardeath",
                                  "lowgroan1",
                                  "lowgroan2",
                                  "imp1",
                                  "imp2",
                                  "paper_rarrgh1",
                                  "paper_rarrgh2",
                                  "paper_rip",
                                  "danceMusic",
                                  "bungee_scream1",
                                  "bungee_scream2",
                                  "bungee_scream3",
                                  "grassstep",
                                  "jack_surprise1",
                                  "jack_surprise2",
                                  "jackinthebox",
                                  "placeLadder",
                                  "dolphin_appear",
                                  "dolphin_jump",
                                  "balloon_pop",
                                  "ballooninflate",
                                  "basketball",
                                  "explosion",
                                  "digger",
                                  "gulp",
                                  "Polevault",
                                  "pogo_jump",
                                  "yuck1",
                                  "yuck2",
                                  "Bonk",
                                  "Awooga",
                                  "DropHead",
                                  "DropWater",
                                  "ShieldHit1",
                                  "ShieldHit2",
                                  "PlasticHit1",
                                  "PlasticHit2",
                                  "woodHit1",
                                  "woodHit2",
                                  "crocodileYell1",
                                  "crocodileYell2",
                                  "crocodileBite",
                                  "dizzy",
                                  "Rain1",
                                  "Rain2",
                                  "Rain3",
                                  "SmallWind",
                                  "BigWind",
                                  "Thunder",
                                  "Thunder1",
                                  "Thunder2",
                                  "Thunder3",
                                  "Thunder4",
                                  "Chime",
                                  "ClickDiamond",
                                  "gravestone_rumble",
                                  "ClickCoin",
                                  "DropCoin",
                                  "GraveButton",
                                  "Buzzer",
                                  "Lawnmower",
                                  "Poolcleaner",
                                  "Tap",
                                  "Tap2",
                                  "Bleep",
                                  "woodSignRoll_in",
                                  "HugeWave",
                                  "FinalWave",
                                  "GameWin",
                                  "LightFill",
                                  "GameOver",
                                  "Portal",
                                  "Hatchback_open",
                                  "Hatchback_close",
                                  "shoveling_snow1",
                                  "shoveling_snow2",
                                  "LawnDayTune",
                                  "LawnNightTune",
                                  "PoolDayTune",
                                  "FogNightTune",
                                  "RoofDayTune",
                                  "SwampDay",
                                  "SwampNight",
                                  "SeedPickTune",
                                  "NightSeedPickTune",
                                  "Nor",
                                  "BattleTuneA",
                                  "BattleTuneB",
                                  "FinaleTune",
                                  "CalmTune",
                                  "BattleTuneC",
                                  "CrazyTobbLong1",
                                  "CrazyTobbLong2",
                                  "CrazyTobbLong3",
                                  "CrazyTobbShort1",
                                  "CrazyTobbShort2",
                                  "CrazyTobbShort3"};

TEST(ClipBank, EveryGameClipHasItsOwnAudibleDistinctRecipe) {
    test::Harness h;
    // Nothing is loaded by hand here, so the bank has to find the shipped recipes by itself.
    ClipBank bank;
    // Holds whole sample vectors, so a clash means that two clips are equal sample for sample.
    // Clips that are merely alike still pass.
    std::set<std::vector<float>> seen;
    for (const char* name : kGameClips) {
        SCOPED_TRACE(name);
        // Get alone would hide a missing recipe, because an unknown name gets an audible fallback.
        // HasRecipe tells the two apart.
        EXPECT_TRUE(bank.HasRecipe(name));
        const auto* clip = bank.Get(name);
        EXPECT_TRUE(clip->synthesised());
        EXPECT_GT(Rms(clip->samples()), 0.02f);
        EXPECT_LE(clip->length(), 30.0f);
        // insert reports false when an equal vector is already in the set. That also happens when
        // a name is listed twice in kGameClips.
        EXPECT_TRUE(seen.insert(clip->samples()).second) << "sounds like another clip";
    }
    EXPECT_EQ(seen.size(), std::size(kGameClips));
    // Read after the loop, so a complaint made while loading or while synthesising any of the
    // clips is caught.
    EXPECT_FALSE(h.world().log().Contains("Audio:")) << "the shipped recipes load without complaint";
}

TEST(ClipBank, SynthesisIsDeterministicAndCached) {
    test::Harness h;
    // Two separate banks, so that equal samples in b come from a second synthesis and not from
    // what a has cached.
    ClipBank a, b;
    const auto* first = a.Get("splat2");
    // These are pointers, so equality means that the second Get made no new clip, and the count of
    // 1 agrees.
    EXPECT_EQ(a.Get("splat2"), first);
    EXPECT_EQ(a.cachedCount(), 1u);
    EXPECT_EQ(b.Get("splat2")->samples(), first->samples());
}

// Members of a family share their sound's make-up and differ in detail.
class ClipFamily : public ::testing::TestWithParam<std::vector<std::string>> {};

// Compares recipes rather than samples: the members of a family must differ as sounds, so only
// their ingredients can be held against each other. The first name serves as the base and is also
// compared with itself, which passes with a ratio of 1.
TEST_P(ClipFamily, SharesWaveAndPitchRegion) {
    test::Harness h;
    ClipBank bank;
    auto base = bank.RecipeFor(GetParam()[0]);
    for (const auto& name : GetParam()) {
        SCOPED_TRACE(name);
        auto r = bank.RecipeFor(name);
        EXPECT_EQ(r.wave, base.wave);
        EXPECT_NEAR(r.noise, base.noise, 0.2f);
        // A ratio is used because pitch is heard in proportions. The limits are about half an
        // octave either way, whatever the base: a base of 200 allows anything between 140 and 280.
        float ratio = r.pitchStart / base.pitchStart;
        EXPECT_TRUE(ratio > 0.7f && ratio < 1.4f) << ratio;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, ClipFamily,
    ::testing::Values(std::vector<std::string>{"splat1", "splat2", "splat3"},
                      std::vector<std::string>{"EatPlant1", "EatPlant2", "EatPlant3"},
                      std::vector<std::string>{"lowgroan1", "lowgroan2"},
                      std::vector<std::string>{"bungee_scream1", "bungee_scream2", "bungee_scream3"},
                      std::vector<std::string>{"ShieldHit1", "ShieldHit2"},
                      std::vector<std::string>{"Thunder1", "Thunder2", "Thunder3", "Thunder4"}),
    [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
        // Trailing digits are dropped, so "splat1" gives "splat". Only the first name of a family
        // counts, so two families with the same stem would get the same test name, which
        // GoogleTest rejects. The cast is needed because isdigit is undefined for negative char
        // values.
        std::string stem = info.param[0];  // the family's name without its number
        while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
        return test::ParamName(stem);
    });

TEST(ClipBank, MusicRolesAreSequencedLoops) {
    test::Harness h;
    ClipBank bank;
    for (const char* name :
         {"LawnDayTune", "LawnNightTune", "PoolDayTune", "FogNightTune", "RoofDayTune", "SwampDay",
          "SwampNight", "SeedPickTune", "NightSeedPickTune", "Nor", "CalmTune"}) {
        SCOPED_TRACE(name);
        auto r = bank.RecipeFor(name);
        // ASSERT leaves the whole test and not just this round, because the voices and tempo
        // checked below have no meaning for a plain sound.
        ASSERT_TRUE(r.isTune());
        EXPECT_GE(r.voices.size(), 2u);  // a tune and its bass
        EXPECT_LE(r.bpm, 120.0f);        // calm enough for a long battle
        // At 120 beats a minute, the fastest tempo allowed above, eight seconds hold 16 beats, so
        // such a tune must be longer than that.
        EXPECT_GT(r.Duration(), 8.0f);
    }
}

TEST(ClipBank, UnknownNamesGetADeterministicFallback) {
    test::Harness h;
    ClipBank bank;
    // One character more than the real clip "GameOver", so this also shows that names are matched
    // exactly and not by prefix.
    EXPECT_FALSE(bank.HasRecipe("GameOver_"));
    // Both references point into clips owned by the bank, and a is used again after the second
    // Get. The bank must therefore not move or free a clip when it adds another.
    const auto& a = bank.Get("GameOver_")->samples();
    const auto& b = bank.Get("NoSuchClip")->samples();
    EXPECT_GT(Rms(a), 0.02f);
    EXPECT_GT(Rms(b), 0.02f);
    // Two names give two sounds, while the same name in another bank below gives equal samples.
    // The fallback is thus settled by the name and not by chance.
    EXPECT_NE(a, b);
    ClipBank other;
    EXPECT_EQ(other.Get("GameOver_")->samples(), a);
}

TEST(ClipBank, DamagedRecipesCostOnlyTheirOwnSound) {
    test::Harness h;
    ClipBank bank;
    // The text breaks off inside a string, so it cannot be parsed at all. The name passed with it
    // appears in the log, and "splat1" must still sound afterwards.
    EXPECT_FALSE(bank.LoadRecipesFromText("{\"clips\": {\"splat1\": {\"wave\": \"sin", "broken.json"));
    EXPECT_TRUE(h.world().log().Contains("broken.json"));
    EXPECT_GT(Rms(bank.Get("splat1")->samples()), 0.02f);

    // This text parses, but five of its six entries are bad in their own way: an unknown wave, a
    // negative pitch, a note letter beyond G, an octave at the largest 32-bit int, where further
    // arithmetic would overflow, and an envelope of two numbers.
    const char* mixed = R"({"clips": {
        "good": {"wave": "sine", "pitch": [500, 700], "length": 0.2},
        "badWave": {"wave": "kazoo"},
        "badPitch": {"pitch": [-5, 10]},
        "badNotes": {"bpm": 90, "voices": [{"notes": "C4 H9"}]},
        "badOctave": {"bpm": 90, "voices": [{"notes": "C4 C2147483647"}]},
        "badEnv": {"env": [0.1, 0.2]}}})";
    // False means that something was rejected, not that nothing was loaded: "good" is kept all the
    // same.
    EXPECT_FALSE(bank.LoadRecipesFromText(mixed, "mixed.json"));
    EXPECT_TRUE(bank.HasRecipe("good"));
    for (const char* bad : {"badWave", "badPitch", "badNotes", "badOctave", "badEnv"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(bank.HasRecipe(bad));
        // The name is searched for with its quotes, so the message must quote the entry exactly.
        // Dropping the quotes from the log line would fail this check.
        EXPECT_TRUE(h.world().log().Contains(std::string("\"") + bad + "\""));
        // A rejected entry leaves no recipe behind, yet Get still has to return something audible
        // for its name.
        EXPECT_GT(Rms(bank.Get(bad)->samples()), 0.02f);
    }
    // The length is the one written in the text, which shows that the entry's values reached the
    // synthesis.
    EXPECT_NEAR(bank.Get("good")->length(), 0.2f, 0.001f);

    // A recipe file that does not exist must leave the bank usable.
    bank.LoadRecipes(h.dataDir() / "missing.json");
    EXPECT_GT(Rms(bank.Get("splat1")->samples()), 0.02f);
}

// Writes a mono, 16-bit PCM file at 22050 Hz. The numbers go out in the host's byte order, while
// WAV is little-endian, so this relies on a little-endian host.
void WriteWav(const std::filesystem::path& path, float seconds) {
    // The sample count is truncated: 0.75 s is 16537.5 samples, so n is 16537 and the data takes
    // 33074 bytes.
    const uint32_t rate = 22050, n = static_cast<uint32_t>(seconds * rate), bytes = n * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The first size covers what follows it: 36 bytes of remaining header plus the data. The
    // format block is 16 bytes long: type 1 for PCM, one channel, the rate, bytes per second,
    // bytes per sample and bits per sample. Commas evaluate from left to right, so the order here
    // is the order in the file.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
        u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    // The value becomes an int16_t first, because converting a negative double straight to an
    // unsigned type is undefined; the outer cast then keeps the bits. A step of 0.1 radians per
    // sample at this rate is a tone of about 351 Hz.
    for (uint32_t i = 0; i < n; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

TEST(ClipBank, AFileWinsOverItsRecipeAndADamagedOneIsSynthesised) {
    test::Harness h;
    auto& audio = h.world().Service<eng::AudioSystem>();
    // A device is needed for the last check, since a voice on the silent fallback has no channel.
    ASSERT_TRUE(audio.Open({"dummy"}));
    auto& bank = audio.clips();
    // The folder, the recipe and both files are in place before the first Get, because a clip
    // fetched earlier could be served from the cache.
    bank.SetFolder(h.dataDir());
    // The recipe lasts 0.1 s and the file 0.75 s, so the length alone tells which of them won.
    bank.LoadRecipesFromText(R"({"clips": {"Tap": {"length": 0.1}}})");
    WriteWav(h.dataDir() / "Tap.wav", 0.75f);
    { std::ofstream(h.dataDir() / "Bonk.ogg") << "not really a sound"; }

    auto* tap = bank.Get("Tap");
    EXPECT_FALSE(tap->synthesised());
    EXPECT_NEAR(tap->length(), 0.75f, 0.01f);
    // This file exists but cannot be decoded. The clip is synthesised instead, and the log names
    // the file, so the damage does not go unnoticed.
    auto* bonk = bank.Get("Bonk");
    EXPECT_TRUE(bonk->synthesised());
    EXPECT_TRUE(h.world().log().Contains("Bonk.ogg"));
    // A clip read from a file must be playable too, so its voice has to get a real mixer channel.
    eng::VoiceId v = audio.StartVoice("Tap", 1, false);
    EXPECT_GE(audio.VoiceChannel(v), 0);
}

}  // namespace
