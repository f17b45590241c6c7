// Sound recipes: any text gives recipes that render or errors that cost only their own sound.
#include "engine/audio/ClipBank.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    static eng::ClipBank bank;
    bank.LoadRecipesFromText(fuzz::Text(data, size), "fuzz");
    for (const std::string& name : bank.RecipeNames()) {
        eng::SynthRecipe r = bank.RecipeFor(name);
        // Rendering is what a bad number could break; short sounds keep the run fast.
        if (r.Duration() <= 2.0f) (void)eng::Synth::Render(r, eng::SynthRecipe::HashName(name));
    }
    fuzz::TrimLog();
    return 0;
}
