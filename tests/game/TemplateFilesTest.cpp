#include <gtest/gtest.h>

#include <set>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "engine/base/AssetPath.h"
#include "engine/scene/TemplateLoader.h"
#include "game/GameRoot.h"
#include "support/Harness.h"

// Every template file of the game passes its check (each art file, clip and animator it names
// exists, every class and field is known) and builds a copy of itself.
TEST(TemplateFiles, EveryFileLoadsAndBuilds) {
    test::Harness h;
    RegisterGame(h.world());
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(eng::AssetPath("templates"))) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        names.insert(name);
        eng::TemplateLoad load = h.world().templates().LoadFile(entry.path());
        for (const std::string& e : load.errors) ADD_FAILURE() << e;
        const eng::Template* t = h.world().templates().Find(name);
        ASSERT_NE(t, nullptr) << name;
        eng::GameObject* copy = h.world().Instantiate(*t);
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(copy->templateName(), name);
    }
    // The tables' names that have landed, and the shared sprite table.
    for (const char* name :
         {"FrontYard", "LawnMover", "Snow", "EFObj", "EFAudio", "SpriteDisplay", "SaveOption", "NormalSprite",
          // the puffs of planting, of a frozen plant's change, of the
          // imitater's turn and of a cleaner's kill
          "SmallDirtParticle", "SmallWaterParticle", "FrozenEvolutionParticle", "ImitaterParticle"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_TRUE(GameConf::Get().LawnMover.HasBuilder());
    EXPECT_TRUE(AudioConf::Get().EFAudio.HasBuilder());
}
