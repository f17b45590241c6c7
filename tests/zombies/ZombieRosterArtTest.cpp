// The art contract of the zombie kinds from the bungee jumper to the ghost, as their classes will
// bind it: every template loads with the children the code finds by name; every clip loads and
// each part draws; every picture the code swaps into a texture slot exists in its part's box;
// every animator names its clip and real sequences, fires only events the relay knows, reaches
// each state from the "Change" codes the kind sets, keeps the states its code plays itself when
// the base's walk code follows, and fires each one-time action's events in the order the code
// relies on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/AssetPath.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "game/GameRoot.h"
#include "support/Harness.h"
#include "support/PictureInk.h"

namespace {

using test::Picture;
// Takes the same kind of path a clip part carries in sprite.path, so a clip's own art and the
// pictures swapped into it are measured the same way. The tests use only ink, w and h of the
// result.
Picture Read(const std::string& path) { return test::ReadPicture(path); }

// Template -> the children its code finds by name (paths from the root).
const std::map<std::string, std::vector<std::string>> kTemplates = {
    {"BungiZombie", {"Animation", "Shadow", "icetrap", "WaterMask", "Animation/Butter", "BungeeCord"}},
    {"BungeeTarget", {}},
    {"VortelZombie",
     {"Animation", "Shadow", "icetrap", "Spotlight", "Spotlight/SpotLight", "Spotlight/CircleLight"}},
    {"DancerZombie", {"Animation", "Shadow", "icetrap", "Animation/Seaweed1", "Animation/Seaweed2"}},
    {"DiggerZombie",
     {"Animation", "Shadow", "icetrap", "Animation/HatLight", "mask", "Dirt", "QuestionMark"}},
    {"PogoZombie", {"Animation", "Shadow", "icetrap"}},
    {"BalloonZombie", {"Animation", "Shadow", "icetrap"}},
    {"JackboxZombie", {"Animation", "Shadow", "icetrap"}},
    {"JackboxCloudParticle", {"Cloud", "Confetti", "Bits"}},
    {"LadderZombie", {"Animation", "Shadow", "icetrap"}},
    {"Ladder", {"Ladder"}},
    {"DolphinriderZombie", {"Animation", "Shadow"}},
    {"SnorkleZombie", {"Animation", "Shadow"}},
    {"Gargantuar", {"Animation", "Shadow", "icetrap", "Animation/Butter"}},
    {"ImpZombie", {"Animation", "Shadow", "icetrap"}},
    {"SwampGargantuar", {"Animation", "Shadow", "icetrap"}},
    {"Crocodile", {"Animation", "Shadow", "icetrap", "WaterMask"}},
    {"SwampZombie", {"Animation", "Shadow", "icetrap", "Animation/Seaweed1", "Animation/Seaweed2"}},
    {"CatapultZombie", {"Animation", "Shadow", "icetrap"}},
    {"Basketball", {}},
    {"GhostZombie", {"Animation", "Shadow", "icetrap"}},
};

// A missing template or clip player ends the whole test, because ASSERT returns from the function,
// while a missing child is only recorded and the loop goes on to the next template.
TEST(ZombieRosterArtTest, TemplatesLoadWithTheChildrenTheCodeFinds) {
    test::Harness h;
    // Only this test makes objects from templates, and only this one calls RegisterGame; the clip
    // and animator tests below work with the AnimLibrary service alone.
    RegisterGame(h.world());
    for (const auto& [name, children] : kTemplates) {
        SCOPED_TRACE(name);
        eng::TemplateLoad load =
            h.world().templates().LoadFile(eng::AssetPath("templates/" + name + ".json"));
        // Load errors are reported one by one and don't stop the test, so a single run lists every
        // problem of a template before the lookup below decides whether it can be copied at all.
        for (const std::string& e : load.errors) ADD_FAILURE() << e;
        // The key serves twice: "Ladder" is read from templates/Ladder.json and must then be found
        // under "Ladder", so a template's file name and its registered name have to agree.
        const eng::Template* t = h.world().templates().Find(name);
        ASSERT_NE(t, nullptr);
        eng::GameObject* copy = h.world().Instantiate(*t);
        ASSERT_NE(copy, nullptr);
        for (const std::string& c : children) EXPECT_NE(copy->FindChild(c), nullptr) << c;
        // Entries such as Basketball and BungeeTarget list no "Animation" child and may pass
        // without one. For a kind that does list it, a missing child has already been reported by
        // the loop above, so this branch checks only that its clip player names a clip.
        if (eng::GameObject* anim = copy->FindChild("Animation")) {
            auto* clip = anim->GetComponent<eng::ClipPlayer>();
            ASSERT_NE(clip, nullptr);
            EXPECT_FALSE(clip->clipName().empty());
        }
    }
    // the pieces whose components the code reaches
    auto copy = [&](const char* name) { return h.world().Instantiate(*h.world().templates().Find(name)); };
    // Each call of copy makes a fresh object and uses the result of Find directly, so these checks
    // must stay after the loop that loaded the templates, and a name used here must also be a key
    // of kTemplates.
    eng::GameObject* king = copy("VortelZombie");
    EXPECT_NE(king->FindChild("Spotlight")->GetComponent<eng::SpriteRenderer>(), nullptr);
    EXPECT_NE(king->FindChild("Spotlight/SpotLight")->GetComponent<eng::Light2D>(), nullptr);
    EXPECT_NE(king->FindChild("Spotlight/CircleLight")->GetComponent<eng::Light2D>(), nullptr);
    eng::GameObject* digger = copy("DiggerZombie");
    EXPECT_NE(digger->FindChild("Dirt")->GetComponent<eng::ClipPlayer>(), nullptr);
    EXPECT_NE(digger->FindChild("QuestionMark")->GetComponent<eng::Animator>(), nullptr);
    EXPECT_NE(digger->FindChild("mask")->GetComponent<eng::SpriteMask>(), nullptr);
    EXPECT_NE(digger->FindChild("Animation/HatLight")->GetComponent<eng::Light2D>(), nullptr);
    EXPECT_NE(copy("BungiZombie")->FindChild("BungeeCord")->GetComponent<eng::SpriteRenderer>(), nullptr);
    EXPECT_NE(copy("BungeeTarget")->GetComponent<eng::SpriteRenderer>(), nullptr);
    EXPECT_NE(copy("Basketball")->GetComponent<eng::SpriteRenderer>(), nullptr);
    // The search covers children because the Ladder template has a child of its own, also called
    // "Ladder", that can hold the sprite. BungeeTarget and Basketball above must have theirs on
    // the root.
    EXPECT_NE(copy("Ladder")->GetComponentInChildren<eng::SpriteRenderer>(), nullptr);
    for (const char* ps : {"Cloud", "Confetti", "Bits"})
        EXPECT_NE(copy("JackboxCloudParticle")->FindChild(ps)->GetComponent<eng::ParticleSystem>(), nullptr)
            << ps;
}

// Clip -> the pictures the code puts into each texture slot (files beside the clip's parts).
using Swaps = std::map<std::string, std::vector<std::string>>;
// Pictures are named without folder or extension; the test adds both. For DiggerZombie, "hat2"
// under "_HatTex" becomes hat2.svg in the folder of the clip's first part. An entry with no swaps
// still has its clip loaded and its parts checked for ink.
const std::map<std::string, Swaps> kClips = {
    {"BungiZombie", {{"_Arm1Tex", {"arm1_lost"}}}},
    {"VortelZombie", {{"_Arm1Tex", {"arm1_lost"}}}},
    {"DancerZombie", {{"_Arm1Tex", {"arm1_lost"}}}},
    {"DiggerZombie", {{"_HatTex", {"hat2", "hat3"}}, {"_Arm1Tex", {"arm1_lost"}}}},
    {"PogoZombie", {{"_PogoTex", {"pogo1", "pogo2", "pogo3"}}, {"_Arm1Tex", {"arm1_lost"}}}},
    {"BalloonZombie", {{"_Arm1Tex", {"arm1_lost"}}}},
    {"JackboxZombie", {{"_Arm1Tex", {"arm1_lost"}}}},
    {"LadderZombie", {{"_DoorTex", {"ladder2", "ladder3"}}, {"_Arm1Tex", {"arm1_lost"}}}},
    {"ImpZombie", {{"_Arm1Tex", {"arm1_lost"}}}},
    {"SwampZombie",
     {{"_ConeTex", {"strawHat1", "strawHat2", "cone1", "cone2", "cone3", "bucket1", "bucket2", "bucket3"}},
      {"_BucketTex", {"strawHat1", "strawHat2", "cone1", "cone2", "cone3", "bucket1", "bucket2", "bucket3"}},
      {"_DoorTex", {"door1", "door2", "door3"}},
      {"_Arm1Tex", {"arm1_lost"}}}},
    {"GhostZombie", {}},
    {"Gargantuar",
     {{"_BodyTex", {"Body1", "Body2", "Body3"}},
      {"_HeadTex", {"normalHead", "BungeeHead", "NormalRedHead", "BungeeRedHead"}},
      {"_Arm1Tex", {"BungeeUpperArm"}},
      {"_Arm2Tex", {"NormalArm", "BungeeArm"}},
      {"_HelmetTex", {"helmet1", "helmet2", "helmet3"}},
      {"_WeaponTex", {"weapon1", "weapon2", "weapon3"}}}},
    {"SwampGargantuar",
     {{"_BodyTex", {"Body1", "Body2", "Body3"}},
      {"_HeadTex", {"normalHead", "BungeeHead", "NormalBlueHead", "BungeeBlueHead"}},
      {"_Arm1Tex", {"BungeeUpperArm"}},
      {"_Arm2Tex", {"NormalArm", "BungeeArm"}},
      {"_HelmetTex", {"hat1", "hat2", "hat3"}},
      {"_WeaponTex", {"weapon1", "weapon2", "weapon3"}}}},
    {"Crocodile", {{"_BodyTex", {"NormalBody", "WaterBody"}}}},
    {"CatapultZombie",
     {{"_SidingTex", {"Siding1", "Siding2"}},
      {"_PoleTex", {"pole1", "pole1noBall", "pole2", "pole2noBall"}},
      {"_BucketTex", {"bucket1", "bucket2", "bucket3"}}}},
    {"DolphinriderZombie", {{"_ArmTex", {"arm", "arm_lost"}}}},
    {"SnorkleZombie", {{"_ArmTex", {"arm", "arm_lost"}}}},
    {"CharredGargantuar", {{"_EyeTex", {"CharredImp"}}}},
    {"CharredImp", {}},
    {"CharredDigger", {}},
    {"CharredCatapult", {}},
    {"DiggerDirt", {}},
    {"QuestionMark", {}},
};

// Parts drawn empty on purpose: the giant corpse's imp is only there when the code puts it in.
const std::set<std::string> kEmptyParts = {"art/zombies/CharredGargantuar/eyes.svg"};

// Checks each clip in two passes: first that its own parts draw something, then that each swap
// picture has ink and exactly the size of the part whose slot it goes into. Art outside the swap
// table is checked after the loop.
TEST(ZombieRosterArtTest, ClipsDrawEveryPartAndTheirSwapsFitTheParts) {
    test::Harness h;
    auto& library = h.world().Service<eng::AnimLibrary>();
    for (const auto& [name, swaps] : kClips) {
        SCOPED_TRACE(name);
        auto clip = library.GetClip(name);
        // The null test comes first, so empty() is never called on a missing clip. A clip with
        // nothing in it fails as well, which the parts().front() call further down depends on.
        ASSERT_TRUE(clip && !clip->empty()) << "clip " << name << " is missing or broken";
        for (const auto& part : clip->parts()) {
            // Only the ink check is skipped for such a part. Its picture is still read below as
            // the size that CharredImp must match when it goes into "_EyeTex".
            if (kEmptyParts.count(part.sprite.path)) continue;
            EXPECT_GT(Read(part.sprite.path).ink, 0.01) << part.sprite.path;
        }
        // Cuts the path after its last slash and keeps the slash:
        // "art/zombies/CharredGargantuar/eyes.svg" would give "art/zombies/CharredGargantuar/".
        // The first part decides the folder for the whole clip, so swap pictures must lie beside
        // that part.
        const std::string dir =
            clip->parts().front().sprite.path.substr(0, clip->parts().front().sprite.path.rfind('/') + 1);
        for (const auto& [slot, files] : swaps) {
            // A slot name maps to the index of the part it textures. A missing slot has to stop
            // the test here, since the next step reads the index through the iterator.
            auto it = clip->textureSlots().find(slot);
            ASSERT_NE(it, clip->textureSlots().end()) << slot;
            // The part's own picture is the reference: its width and height are what every
            // replacement for this slot has to match.
            Picture own = Read(clip->parts()[static_cast<size_t>(it->second)].sprite.path);
            for (const std::string& f : files) {
                SCOPED_TRACE(slot + " " + f);
                Picture pic = Read(dir + f + ".svg");
                EXPECT_GT(pic.ink, 0.01);
                // Sizes must be equal, not merely close, so redrawing a part at a new size means
                // redrawing all of its swaps too.
                EXPECT_EQ(pic.w, own.w);
                EXPECT_EQ(pic.h, own.h);
            }
        }
    }
    // the corpse of the swamp giant is the giant's clip drawn with these pictures (NewSprite)
    auto giant = library.GetClip("CharredGargantuar");
    ASSERT_TRUE(giant && !giant->empty());
    for (const auto& part : giant->parts()) {
        // Only parts marked as skin need a counterpart, which is found by the part's name and not
        // by its file name. Renaming a part in the giant's clip therefore also calls for renaming
        // the swamp picture.
        if (!part.skin) continue;
        const std::string swamp = "art/zombies/CharredSwampGargantuar/" + part.name + ".svg";
        EXPECT_EQ(Read(swamp).w, Read(part.sprite.path).w) << swamp;
    }
    // These pictures appear in no swap list above, so they are named here by full path and checked
    // for ink alone; they have no part whose size they would have to match.
    for (const char* pic :
         {"art/zombies/BungiZombie/cord.svg", "art/zombies/BungiZombie/target.svg",
          "art/zombies/VortelZombie/spotlight.svg", "art/zombies/LadderZombie/CellLadder.svg",
          "art/zombies/CatapultZombie/Basketball.svg", "art/zombies/JackboxZombie/Puff.svg",
          "art/zombies/JackboxZombie/Spring.svg", "art/zombies/JackboxZombie/Confetti1.svg"})
        EXPECT_GT(Read(pic).ink, 0.01) << pic;
    // Covers the walking kinds of kClips. The charred corpses, DiggerDirt and QuestionMark are
    // left out, so a new zombie kind has to be added to this list as well as to kClips.
    for (const char* kind :
         {"BungiZombie", "VortelZombie", "DancerZombie", "DiggerZombie", "PogoZombie", "BalloonZombie",
          "JackboxZombie", "LadderZombie", "ImpZombie", "SwampZombie", "GhostZombie", "Gargantuar",
          "SwampGargantuar", "Crocodile", "CatapultZombie", "DolphinriderZombie", "SnorkleZombie"})
        EXPECT_GT(Read(std::string("art/zombies/") + kind + "/shadow.svg").ink, 0.01) << kind;
}

// The sequences the pool riders' code plays by name (they have no animator).
TEST(ZombieRosterArtTest, PoolRidersHaveTheirNamedSequences) {
    // These three clips have no entry in kAnimators, so no controller test would notice a renamed
    // sequence. The names must match the clip letter for letter, including the spelling "idel1".
    test::Harness h;
    auto& library = h.world().Service<eng::AnimLibrary>();
    const std::map<std::string, std::vector<std::string>> kinds = {
        {"DolphinriderZombie", {"idel1", "run", "jump", "walk1", "eat1", "dead1"}},
        {"SnorkleZombie", {"idel1", "swim", "walk1", "uptoeat", "dead1", "dead3"}},
        {"CharredDigger", {"pickaxe", "nopickaxe"}}};
    for (const auto& [name, seqs] : kinds) {
        auto clip = library.GetClip(name);
        ASSERT_TRUE(clip && !clip->empty()) << name;
        for (const std::string& s : seqs) EXPECT_NE(clip->FindSequence(s), nullptr) << name << " " << s;
    }
}

// Used in two ways: an animator event with a name outside this set fails the graph test, and the
// order test listens to exactly these names. A new event method must be added here before a
// controller can use it.
const std::set<std::string> kRelay = {"AnCanMove",     "AnDontMove",    "Attack",        "FlatAttack",
                                      "Dead",          "DropHead",      "AnimFailSound", "SpecialEvent",
                                      "SpecialEvent2", "SpecialEvent3", "SpecialEvent4", "SpecialEvent5",
                                      "SpecialEvent6"};

// Animator -> "Change" code -> the state it leads to, and the states the code plays itself.
struct Graph {
    // A list of pairs and not a map, because order matters and codes repeat. Each code is applied
    // to the state the previous one left: VortelZombie goes to walk on 11, point on 41, back to
    // walk on 11, then armraise on 42.
    std::vector<std::pair<int, std::string>> codes;
    // The graph test only checks that these states exist. Whether they hold against a following
    // code is tested separately, for the states listed there.
    std::vector<std::string> played;
};
// Death codes stand at the end of a list, so no living state has to be reached from a dead one;
// SwampZombie has three in a row and must pass from dead1 to dead2 to waterdead. The same code may
// also be asked for from different states: Crocodile must reach chew on 0 both after attack and
// after swim.
const std::map<std::string, Graph> kAnimators = {
    {"BungiZombie", {{{41, "hang"}, {42, "snatch"}}, {"drop", "idel1"}}},
    {"VortelZombie",
     {{{11, "walk"}, {41, "point"}, {11, "walk"}, {42, "armraise"}, {21, "eat"}, {31, "dead1"}}, {}}},
    {"DancerZombie", {{{11, "walk"}, {41, "armraise"}, {11, "walk"}, {21, "eat"}, {31, "dead1"}}, {}}},
    {"DiggerZombie",
     {{{41, "walk"}, {21, "eat"}, {11, "walk"}, {22, "eat2"}, {11, "walk"}, {42, "dazed"}, {31, "dead1"}},
      {"dig", "drill", "landing"}}},
    {"PogoZombie", {{{11, "walk1"}, {21, "eat"}, {11, "walk1"}, {31, "dead1"}}, {"pogo"}}},
    {"BalloonZombie", {{{21, "eat"}, {11, "walk1"}, {31, "dead1"}}, {"idel1", "pop", "walk1"}}},
    {"JackboxZombie", {{{11, "walk"}, {21, "eat"}, {11, "walk"}, {41, "open"}, {31, "dead1"}}, {}}},
    {"LadderZombie",
     {{{11, "walk1"}, {21, "eat"}, {12, "walk2"}, {22, "eat2"}, {41, "place"}, {12, "walk2"}, {31, "dead1"}},
      {}}},
    {"ImpZombie", {{{11, "walk1"}, {21, "eat"}, {11, "walk1"}, {31, "dead1"}}, {"throw", "walk1"}}},
    {"SwampZombie",
     {{{11, "walk1"},
       {12, "walk2"},
       {13, "swim"},
       {21, "eat"},
       {31, "dead1"},
       {32, "dead2"},
       {33, "waterdead"}},
      {"idel1", "idel2"}}},
    {"GhostZombie", {{{11, "walk"}, {31, "dead1"}}, {}}},
    {"Gargantuar",
     {{{11, "walk"}, {21, "smash"}, {11, "walk"}, {41, "throw"}, {11, "walk"}, {31, "dead1"}}, {}}},
    {"SwampGargantuar",
     {{{11, "walk"}, {21, "smash"}, {11, "walk"}, {41, "throw"}, {11, "walk"}, {31, "dead1"}}, {}}},
    {"Crocodile",
     {{{11, "walk"},
       {12, "swim"},
       {21, "attack"},
       {0, "chew"},
       {12, "swim"},
       {0, "chew"},
       {11, "walk"},
       {31, "dead1"}},
      {"idel1"}}},
    {"CatapultZombie", {{{11, "walk"}, {21, "throw"}, {11, "walk"}, {31, "dead1"}}, {}}},
    {"QuestionMark", {{}, {"question"}}},
};

// Builds the least an animator needs: a root with the Animator and a child with the ClipPlayer,
// without template or zombie class. What the tests see is thus the controller's own behaviour. The
// returned pointer belongs to the harness's world and must not be used after h is gone.
eng::Animator* Rig(test::Harness& h, const std::string& controller) {
    auto* root = h.world().CreateObject("zombie");
    auto* child = h.world().CreateObject("Animation", root->transform());
    child->AddComponent<eng::ClipPlayer>();
    auto* anim = root->AddComponent<eng::Animator>();
    // Has to equal the name given to the child above, since this path is how the animator on the
    // root finds its clip player.
    anim->SetPlayerPath("Animation");
    anim->SetController(controller);
    return anim;
}

TEST(ZombieRosterArtTest, AnimatorsReachTheirStatesOnTheKindsCodes) {
    // A step is 1/48 s, so the two frames allowed after each code below amount to about 0.04 s.
    test::Harness h{1.0f / 48.0f};
    auto& library = h.world().Service<eng::AnimLibrary>();
    for (const auto& [name, graph] : kAnimators) {
        SCOPED_TRACE(name);
        auto ctrl = library.GetController(name);
        ASSERT_TRUE(ctrl && !ctrl->empty());
        // The clip is looked up by the name the controller gives, not by the controller's own
        // name, so a controller pointing at the wrong clip shows up in the sequence checks that
        // follow.
        auto clip = library.GetClip(ctrl->clip());
        ASSERT_TRUE(clip && !clip->empty()) << "the animator's clip " << ctrl->clip();
        for (const auto& st : ctrl->states()) {
            const eng::ClipSequence* seq = clip->FindSequence(st.sequence);
            // Must stop the test rather than just record the failure, because the event loop reads
            // seq->count.
            ASSERT_NE(seq, nullptr) << st.name;
            for (const auto& ev : st.events) {
                // Frames count from zero, so a sequence of 20 frames allows events up to frame 19;
                // one placed at frame 20 fails.
                EXPECT_LT(ev.frame, seq->count) << st.name << " " << ev.method;
                EXPECT_TRUE(kRelay.count(ev.method)) << st.name << " fires unknown " << ev.method;
            }
        }
        for (const std::string& s : graph.played) EXPECT_NE(ctrl->FindState(s), nullptr) << s;
        // One animator serves the whole list of codes, which is what lets each code start from the
        // state before it.
        eng::Animator* anim = Rig(h, name);
        h.StepFrames(1);
        for (const auto& [code, state] : graph.codes) {
            anim->SetInteger("Change", code);
            // The change must show within two frames. A transition that first waited for a longer
            // running sequence to end would still report the old state here.
            h.StepFrames(2);
            EXPECT_EQ(anim->currentStateName(), state) << "Change " << code;
        }
    }
}

// States the code plays itself, which the code that follows at once (the base's walk code 11
// after the set-up, or 0) must leave alone.
TEST(ZombieRosterArtTest, StatesPlayedByTheCodeOutlastTheBaseWalkCode) {
    struct Case {
        const char* controller;
        const char* state;
        int code;
    };
    // The same code can mean something elsewhere in the graph: 11 takes BalloonZombie from eat to
    // walk1 and DiggerZombie from eat to walk, yet it must not pull them out of the states named
    // here.
    const Case cases[] = {{"DiggerZombie", "dig", 11},     {"DiggerZombie", "drill", 11},
                          {"DiggerZombie", "landing", 11}, {"BalloonZombie", "idel1", 11},
                          {"BalloonZombie", "pop", 11},    {"PogoZombie", "pogo", 0},
                          {"BungiZombie", "drop", 11},     {"BungiZombie", "idel1", 0},
                          {"ImpZombie", "throw", 0},       {"Crocodile", "idel1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controller) + " " + c.state);
        // Each case gets a new world, so neither a state nor a "Change" value is carried over from
        // the case before.
        test::Harness h{1.0f / 48.0f};
        eng::Animator* anim = Rig(h, c.controller);
        h.StepFrames(1);
        // Play comes first and the code follows with no frame between, so the animator meets both
        // in its next update. Stepping in between would no longer test a code that arrives at
        // once.
        anim->Play(c.state);
        anim->SetInteger("Change", c.code);
        // One frame more than the graph test gives a code to take effect, so a transition as quick
        // as those would be seen here.
        h.StepFrames(3);
        EXPECT_EQ(anim->currentStateName(), c.state);
    }
}

// The events of each one-time action, in the order the kind's code relies on.
TEST(ZombieRosterArtTest, ActionsFireTheirEventsInOrder) {
    struct Case {
        const char* controller;
        const char* played;  // state the code plays first (empty: none)
        int code;            // "Change" then set (0: none)
        std::vector<std::string> events;
    };
    // Repeats are part of the expectation: VortelZombie must fire SpecialEvent four times on 42.
    // Each list is the beginning of what is fired, not necessarily everything fired within the
    // time the test runs.
    const std::vector<Case> cases = {
        {"BungiZombie", "", 42, {"SpecialEvent"}},
        {"VortelZombie", "", 41, {"SpecialEvent2", "SpecialEvent3"}},
        {"VortelZombie", "", 42, {"SpecialEvent", "SpecialEvent", "SpecialEvent", "SpecialEvent"}},
        {"VortelZombie", "", 11, {"SpecialEvent4", "SpecialEvent5", "SpecialEvent4", "SpecialEvent5"}},
        {"DancerZombie",
         "",
         11,
         {"SpecialEvent2", "SpecialEvent3", "SpecialEvent4", "SpecialEvent2", "SpecialEvent3",
          "SpecialEvent2"}},
        {"DancerZombie", "", 41, {"SpecialEvent", "SpecialEvent"}},
        {"DiggerZombie", "dig", 0, {"SpecialEvent4", "SpecialEvent4"}},
        {"DiggerZombie", "landing", 0, {"SpecialEvent2"}},
        {"DiggerZombie", "", 42, {"SpecialEvent3"}},
        {"DiggerZombie", "", 21, {"SpecialEvent"}},
        {"PogoZombie",
         "pogo",
         0,
         {"SpecialEvent", "SpecialEvent4", "SpecialEvent2", "SpecialEvent3", "SpecialEvent"}},
        {"BalloonZombie", "pop", 0, {"SpecialEvent", "SpecialEvent2"}},
        {"JackboxZombie", "", 11, {"SpecialEvent", "SpecialEvent2", "SpecialEvent", "SpecialEvent2"}},
        {"JackboxZombie", "", 41, {"SpecialEvent3", "SpecialEvent4"}},
        {"LadderZombie", "", 41, {"SpecialEvent"}},
        {"ImpZombie", "throw", 0, {"SpecialEvent", "SpecialEvent2"}},
        {"Gargantuar", "", 21, {"SpecialEvent", "SpecialEvent2", "SpecialEvent3", "SpecialEvent"}},
        {"Gargantuar", "", 41, {"SpecialEvent4", "SpecialEvent5"}},
        {"SwampGargantuar", "", 41, {"SpecialEvent4", "SpecialEvent5"}},
        {"Gargantuar", "", 31, {"SpecialEvent"}},
        {"Crocodile",
         "",
         21,
         {"SpecialEvent2", "SpecialEvent4", "SpecialEvent", "SpecialEvent5", "SpecialEvent2"}},
        {"CatapultZombie", "", 11, {"SpecialEvent2", "SpecialEvent2"}},
        {"CatapultZombie", "", 21, {"SpecialEvent", "SpecialEvent3", "SpecialEvent"}},
        {"CatapultZombie", "", 31, {"SpecialEvent4"}},
        {"GhostZombie", "", 31, {"SpecialEvent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controller) + " " + c.played + " " + std::to_string(c.code));
        test::Harness h{1.0f / 48.0f};
        eng::Animator* anim = Rig(h, c.controller);
        std::vector<std::string> fired;
        // Counts every relay event by name, whereas fired keeps only the special ones, in order.
        // The counts start at registration and are not reset with fired.
        std::map<std::string, int> all;
        for (const std::string& m : kRelay)
            anim->RegisterEvent(anim, m, [&fired, &all, m] {
                ++all[m];
                // With position 0, rfind tests only whether the name starts with "Special".
                // SpecialEvent3 is recorded, while Attack or AnCanMove is merely counted and can't
                // disturb the expected order.
                if (m.rfind("Special", 0) == 0) fired.push_back(m);
            });
        h.StepFrames(1);
        // Drops whatever the starting state fired in the first frame, so the record begins with
        // the action under test.
        fired.clear();
        if (*c.played) anim->Play(c.played);
        // A code of 0 leaves "Change" untouched, so this table can't describe an action started by
        // setting 0.
        if (c.code) anim->SetInteger("Change", c.code);
        // Four seconds are 192 steps of 1/48 s. The last expected event has to fire within that
        // time, so a slower or longer sequence may need more.
        h.StepSeconds(4.0f);
        // Must come before the resize: a list that is too short would otherwise be padded with
        // empty strings, and the real shortfall would be harder to read.
        ASSERT_GE(fired.size(), c.events.size());
        // Cuts the record to the expected length, so later events are ignored. If three were fired
        // and one is expected, only the first is compared.
        fired.resize(c.events.size());
        EXPECT_EQ(fired, c.events);
        if (c.code == 31 && std::string(c.controller) != "CatapultZombie") {
            // Exactly one Dead within the four seconds: none means the death never finishes, two
            // that it fires again. A name that was never fired reads as 0, because the map creates
            // the missing entry.
            EXPECT_EQ(all["Dead"], 1);
        }
    }
}

}  // namespace
