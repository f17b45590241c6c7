// The zombie clips, animators and pictures as the zombie code will bind them: every clip loads
// and each of its parts draws; every picture swapped into a texture slot (wear stages, the arm
// stump, the disgusted head, the blink) exists and keeps its part's box; the animators name
// sequences that exist, fire only the events the zombie relay knows, and reach each state from
// the "Change" codes the basic zombie sets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/TextureCache.h"
#include "support/Harness.h"
#include "support/PictureInk.h"

namespace {

using test::Picture;
Picture Read(const std::string& path) { return test::ReadPicture(path); }

const char* const kClips[] = {"Zombie",      "CharredZombie", "ZombieHand",     "Dizzy",
                              "PaperZombie", "Polevaulter",   "FootballZombie", "BlackFootball",
                              "Yeti",        "Glissor",       "BobsledZombie"};

TEST(ZombieArtTest, EveryClipLoadsAndEachPartDraws) {
    test::Harness h;
    auto& library = h.world().Service<eng::AnimLibrary>();
    for (const char* name : kClips) {
        SCOPED_TRACE(name);
        auto clip = library.GetClip(name);
        ASSERT_TRUE(clip && !clip->empty()) << "clip " << name << " is missing or broken";
        for (const auto& part : clip->parts())
            EXPECT_GT(Read(part.sprite.path).ink, 0.02) << part.sprite.path;
    }
}

// Each picture the code puts into a slot replaces the part's picture at the part's size, so it
// must be drawn in the same box or it would be stretched.
TEST(ZombieArtTest, SlotPicturesMatchTheirPartsBox) {
    test::Harness h;
    using Swaps = std::map<std::string, std::vector<std::string>>;
    const std::map<std::string, Swaps> kinds = {
        {"Zombie",
         {{"_ConeTex", {"cone2", "cone3"}},
          {"_BucketTex", {"bucket2", "bucket3"}},
          {"_DoorTex", {"door2", "door3"}},
          {"_Arm1Tex", {"arm1_lost"}},
          {"_HeadTex", {"yuckHead"}},
          {"_EyeTex", {"eye1", "eye2"}}}},
        {"PaperZombie",
         {{"_DoorTex", {"paper2", "paper3"}}, {"_Arm1Tex", {"arm1_lost"}}, {"_HeadTex", {"redEye"}}}},
        {"Polevaulter", {{"_Arm1Tex", {"arm1_lost"}}, {"_EyeTex", {"eye1", "eye2"}}}},
        {"FootballZombie", {{"_HelmetTex", {"helmet2", "helmet3"}}, {"_Arm1Tex", {"arm1_lost"}}}},
        {"BlackFootball", {{"_HelmetTex", {"helmet2", "helmet3"}}, {"_Arm1Tex", {"arm1_lost"}}}},
        {"Yeti", {{"_ArmTex", {"arm_lost"}}}},
        {"Glissor",
         {{"_CoverTex", {"cover2", "cover3"}}, {"_WheelTex", {"flatWheel"}}, {"_Arm1Tex", {"arm1_lost"}}}},
        {"BobsledZombie", {{"_BucketTex", {"bucket2", "bucket3"}}, {"_ArmTex", {"arm_lost"}}}}};
    for (const auto& [kind, swaps] : kinds) {
        SCOPED_TRACE(kind);
        auto clip = h.world().Service<eng::AnimLibrary>().GetClip(kind);
        ASSERT_TRUE(clip && !clip->empty());
        const std::string dir = "art/zombies/" + kind + "/";
        for (const auto& [slot, files] : swaps) {
            auto it = clip->textureSlots().find(slot);
            ASSERT_NE(it, clip->textureSlots().end()) << slot;
            Picture own = Read(clip->parts()[static_cast<size_t>(it->second)].sprite.path);
            for (const std::string& f : files) {
                SCOPED_TRACE(slot + " " + f);
                Picture pic = Read(dir + f + ".svg");
                EXPECT_GT(pic.ink, 0.02);
                EXPECT_EQ(pic.w, own.w);
                EXPECT_EQ(pic.h, own.h);
            }
        }
        EXPECT_GT(Read(dir + "shadow.svg").ink, 0.02);
    }
    for (const char* pic : {"art/zombies/shared/IceTrap.svg", "art/zombies/shared/Butter.svg",
                            "art/zombies/shared/ZombieShadow.svg", "art/zombies/OutGround/Dirt.svg",
                            "art/zombies/OutGround/Mask.svg"})
        EXPECT_GT(Read(pic).ink, 0.02) << pic;
    EXPECT_GE(Read("art/zombies/shared/None.svg").ink, 0.0);
}

const char* const kAnimated[] = {"Zombie",      "ZombieHand",     "PaperZombie",
                                 "Polevaulter", "FootballZombie", "BlackFootball",
                                 "Yeti",        "Glissor",        "BobsledZombie"};

TEST(ZombieArtTest, AnimatorsNameRealSequencesAndKnownEvents) {
    const std::set<std::string> relay = {"AnCanMove",     "AnDontMove",    "Attack",        "FlatAttack",
                                         "Dead",          "DropHead",      "AnimFailSound", "SpecialEvent",
                                         "SpecialEvent2", "SpecialEvent3", "SpecialEvent4", "SpecialEvent5",
                                         "SpecialEvent6"};
    test::Harness h;
    auto& library = h.world().Service<eng::AnimLibrary>();
    for (const char* name : kAnimated) {
        SCOPED_TRACE(name);
        auto ctrl = library.GetController(name);
        ASSERT_TRUE(ctrl && !ctrl->empty());
        auto clip = library.GetClip(ctrl->clip());
        ASSERT_TRUE(clip && !clip->empty());
        for (const auto& st : ctrl->states()) {
            const eng::ClipSequence* seq = clip->FindSequence(st.sequence);
            ASSERT_NE(seq, nullptr) << st.name;
            for (const auto& ev : st.events) {
                EXPECT_LT(ev.frame, seq->count) << st.name << " " << ev.method;
                EXPECT_TRUE(relay.count(ev.method)) << st.name << " fires unknown " << ev.method;
            }
        }
    }
}

// The basic zombie's codes, driven through a real animator: each lands on its state, the walk
// lets the body move and stop, the bite lands, a death drops the head, ends once and stays.
TEST(ZombieArtTest, ChangeCodesDriveTheBasicZombie) {
    test::Harness h{1.0f / 48.0f};
    auto* root = h.world().CreateObject("zombie");
    auto* child = h.world().CreateObject("Animation", root->transform());
    auto* clip = child->AddComponent<eng::ClipPlayer>();
    auto* anim = root->AddComponent<eng::Animator>();
    anim->SetPlayerPath("Animation");
    anim->SetController("Zombie");
    std::map<std::string, int> calls;
    for (const char* m : {"AnCanMove", "AnDontMove", "Attack", "Dead", "DropHead", "AnimFailSound"})
        anim->RegisterEvent(anim, m, [&calls, m] { ++calls[m]; });
    h.StepFrames(1);
    EXPECT_EQ(clip->clipName(), "Zombie");
    EXPECT_EQ(anim->currentStateName(), "idel1");

    anim->Play("idel2", 0.5f);  // an idle preview stays in its own idle while "Change" is 0
    h.StepSeconds(0.5f);
    EXPECT_EQ(anim->currentStateName(), "idel2");

    const std::vector<std::pair<int, std::string>> codes = {{11, "walk1"}, {12, "walk2"}, {13, "swim"},
                                                            {21, "eat"},   {0, "idel1"},  {11, "walk1"}};
    for (const auto& [code, state] : codes) {
        anim->SetInteger("Change", code);
        h.StepFrames(1);
        EXPECT_EQ(anim->currentStateName(), state) << "Change " << code;
    }
    calls.clear();
    h.StepSeconds(2.0f);  // one walk cycle: two steps
    EXPECT_EQ(calls["AnCanMove"], 2);
    EXPECT_EQ(calls["AnDontMove"], 2);

    anim->SetInteger("Change", 21);
    calls.clear();
    h.StepSeconds(2.0f);  // two bites a second
    EXPECT_EQ(calls["Attack"], 2);

    for (const auto& [code, state] :
         std::vector<std::pair<int, std::string>>{{31, "dead1"}, {32, "dead2"}, {33, "waterdead"}}) {
        SCOPED_TRACE(state);
        anim->SetInteger("Change", code);
        calls.clear();
        h.StepSeconds(4.0f);
        EXPECT_EQ(anim->currentStateName(), state);
        EXPECT_EQ(calls["Dead"], 1);
        EXPECT_EQ(calls["DropHead"], state == "waterdead" ? 0 : 1);
        EXPECT_EQ(calls["AnimFailSound"], state == "waterdead" ? 0 : 1) << "the thump as the body lands";
        EXPECT_FALSE(clip->isPlaying());
    }
}

// The kinds' one-time actions: the events of each must come in the order the code relies on,
// each once. The vault's switch to "walk1" (SpecialEvent4) comes last, since it leaves the clip;
// the landing (SpecialEvent5) comes before the settling (SpecialEvent6).
TEST(ZombieArtTest, SpecialActionsFireTheirEventsInOrder) {
    struct Case {
        const char* controller;
        const char* start;  // state the code plays first (empty: the default)
        std::vector<int> codes;
        const char* action;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"Polevaulter",
         "run",
         {11, 41},
         "jump",
         {"SpecialEvent", "SpecialEvent2", "SpecialEvent3", "SpecialEvent5", "SpecialEvent6",
          "SpecialEvent4"}},
        {"PaperZombie", "", {11, 41}, "tantrum", {"SpecialEvent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        test::Harness h{1.0f / 48.0f};
        auto* root = h.world().CreateObject("zombie");
        auto* child = h.world().CreateObject("Animation", root->transform());
        child->AddComponent<eng::ClipPlayer>();
        auto* anim = root->AddComponent<eng::Animator>();
        anim->SetPlayerPath("Animation");
        anim->SetController(c.controller);
        std::vector<std::string> fired;
        for (const char* m : {"SpecialEvent", "SpecialEvent2", "SpecialEvent3", "SpecialEvent4",
                              "SpecialEvent5", "SpecialEvent6", "AnCanMove", "AnDontMove"})
            anim->RegisterEvent(anim, m, [&fired, m] {
                if (std::string(m).rfind("Special", 0) == 0) fired.push_back(m);
            });
        h.StepFrames(1);
        if (*c.start) anim->Play(c.start);
        for (int code : c.codes) {  // the walk code alone must not leave the state the code played
            anim->SetInteger("Change", code);
            h.StepFrames(2);
            if (code == 11 && *c.start) {
                EXPECT_EQ(anim->currentStateName(), c.start);
            }
        }
        EXPECT_EQ(anim->currentStateName(), c.action);
        h.StepSeconds(4.0f);
        EXPECT_EQ(fired, c.events);
    }
}

}  // namespace
