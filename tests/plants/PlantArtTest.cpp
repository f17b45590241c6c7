// Every plant kind's clip and pictures, as the plant code will bind them: the clip named after
// the kind with an "idel" sequence (and the plants' effect clips), every part and texture drawn from an SVG
// that rasterises to something, and every replacement look (damage stages, fire, eating) covering each skin
// part.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/GameTypes.h"
#include "engine/anim/AnimLibrary.h"
#include "engine/anim/Clip.h"
#include "engine/base/AssetPath.h"
#include "engine/render/TextureCache.h"
#include "support/Harness.h"
#include "support/PictureInk.h"

namespace fs = std::filesystem;

namespace {

// Share of pixels with some opacity (-1 when the picture cannot be read).
double Coverage(const std::string& path) { return test::ReadPicture(path).ink; }

std::vector<std::string> PlantClips() {
    std::vector<std::string> names;
    for (int v = 1; v <= kPlantTypeCount; ++v) names.push_back(PlantTypeName(static_cast<PlantType>(v)));
    // the pumpkin's second clip, the kelp's grab and the jalapeno's flames
    for (const char* extra : {"PumpkinBack", "TanglekelpGrab", "JalapenoFire"}) names.push_back(extra);
    return names;
}

TEST(PlantArtTest, EveryKindHasAClipWhosePartsAreDrawn) {
    test::Harness h;
    auto& library = h.world().Service<eng::AnimLibrary>();
    for (const std::string& name : PlantClips()) {
        SCOPED_TRACE(name);
        auto clip = library.GetClip(name);
        ASSERT_TRUE(clip && !clip->empty()) << "clip " << name << " is missing or broken";
        if (PlantTypeFromName(name) != PlantType::Nope) {
            EXPECT_NE(clip->FindSequence("idel"), nullptr);
        }
        std::set<int> slotParts;
        for (const auto& [slot, part] : clip->textureSlots()) slotParts.insert(part);
        for (size_t i = 0; i < clip->parts().size(); ++i) {
            const eng::ClipPart& part = clip->parts()[i];
            double ink = Coverage(part.sprite.path);
            // A slot part may stand blank until its texture is set (charges, glows, brows).
            if (slotParts.count(static_cast<int>(i)))
                EXPECT_GE(ink, 0.0) << part.sprite.path << " cannot be read";
            else
                EXPECT_GT(ink, 0.02) << part.sprite.path << " draws nothing";
        }
    }
}

// Pictures beside the parts: blink and slot textures in the kind's folder, replacement looks in
// sub-folders. Each must rasterise, and a replacement folder must hold exactly the skin parts.
TEST(PlantArtTest, ReplacementLooksMatchTheSkinParts) {
    test::Harness h;
    auto& library = h.world().Service<eng::AnimLibrary>();
    for (const std::string& name : PlantClips()) {
        SCOPED_TRACE(name);
        auto clip = library.GetClip(name);
        ASSERT_TRUE(clip);
        std::set<std::string> skin;
        for (const auto& p : clip->parts())
            if (p.skin) skin.insert(p.name);
        fs::path dir = eng::AssetPath("art/plants/" + name);
        ASSERT_TRUE(fs::is_directory(dir));
        for (const auto& entry : fs::directory_iterator(dir)) {
            std::string rel = "art/plants/" + name + "/" + entry.path().filename().string();
            if (!entry.is_directory()) {
                EXPECT_GE(Coverage(rel), 0.0) << rel << " cannot be read";
                continue;
            }
            std::set<std::string> found;
            for (const auto& look : fs::directory_iterator(entry.path())) {
                found.insert(look.path().stem().string());
                EXPECT_GT(Coverage(rel + "/" + look.path().filename().string()), 0.02) << look.path();
            }
            EXPECT_EQ(found, skin) << "replacement look " << rel;
        }
    }
}

TEST(PlantArtTest, SharedPickupsAndOverlaysExist) {
    for (const char* pic : {"Sun", "Moon", "IceTrap", "PlantShadow", "ZZZ"})
        EXPECT_GT(Coverage(std::string("art/plants/shared/") + pic + ".svg"), 0.02) << pic;
    test::Harness h;
    auto sun = h.world().Service<eng::AnimLibrary>().GetClip("Sun");
    ASSERT_TRUE(sun && !sun->empty());
    EXPECT_NE(sun->FindSequence("idel"), nullptr);
}

}  // namespace
