/*
 * Pairs three ways for an object to raise an event with four ways for the listening owner's life
 * to end, and checks that the listener runs before the ending and is silent after it. The source
 * stands on an object of its own, so ending the unit leaves it able to fire, and silence can only
 * come from the owner's state. Further tests use a bare signal to check that adding without a live
 * owner is refused, and that a listener follows its owner when it is reparented around a destroyed
 * object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/AnimTestUtil.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Signal.h"
#include "engine/ui/Button.h"
#include "support/Harness.h"

namespace {

struct Unit : eng::Behaviour {};
struct Part : eng::Behaviour {};

// The "Step" event sits on frame 0 of a sequence, so it comes round again at each wrap. The clip
// name must match the one the test adds to the AnimLibrary, and the method name the one given to
// RegisterEvent.
const char* kLoop = R"({
    "clip": "TwoSeq",
    "defaultState": "walk",
    "states": [{"name": "walk", "sequence": "walk", "events": [{"frame": 0, "method": "Step"}]}]
})";

// Something that fires on its own object; a listener owned by a unit subscribes to it.
struct Source {
    const char* name;
    std::function<void(eng::GameObject* host, const eng::Object* owner, int* hits)> subscribe;
    std::function<void(test::Harness&, eng::GameObject* host)> fire;
};

const Source kSources[] = {
    {"clip frame",
     [](eng::GameObject* host, const eng::Object* owner, int* hits) {
         auto* clip = host->AddComponent<eng::ClipPlayer>();
         clip->SetClip("TwoSeq");
         clip->onFrameChanged.Add(owner, [hits](eng::ClipPlayer&) { ++*hits; });
     },
     [](test::Harness& h, eng::GameObject*) { h.StepSeconds(0.5f); }},
    {"animator event",
     [](eng::GameObject* host, const eng::Object* owner, int* hits) {
         host->AddComponent<eng::ClipPlayer>();
         auto* anim = host->AddComponent<eng::Animator>();
         anim->SetController("Loop");
         anim->RegisterEvent(owner, "Step", [hits] { ++*hits; });
     },
     [](test::Harness& h, eng::GameObject*) { h.StepSeconds(1.0f); }},  // wraps to frame 0
    {"button click",
     [](eng::GameObject* host, const eng::Object* owner, int* hits) {
         host->AddComponent<eng::Button>()->onClick.Add(owner, [hits] { ++*hits; });
     },
     [](test::Harness& h, eng::GameObject* host) {
         host->GetComponent<eng::Button>()->OnPointerClick();
         // The click itself happens before this step. Right after a Destroy, the first fire
         // therefore clicks while the owner is marked but not yet gone, and the next one clicks
         // after the frame has ended.
         h.StepFrames(1);
     }},
};

// How the owner's life ends. The owner is the unit's behaviour, or a part on its "Animation"
// child whose handle outlives the pool round trip.
struct Ending {
    const char* name;
    bool ownerOnChild;
    std::function<void(test::Harness&, eng::GameObject* unit)> end;
};

// Afterwards the unit is active again at the same address, so a listener that merely asked whether
// its owner is alive and active would fire once more. The round trip itself has to drop the
// subscription.
void PoolRoundTrip(test::Harness& h, eng::GameObject* unit) {
    unit->SetActive(false);
    h.world().Regenerate(unit);
    unit->SetActive(true);
}

const Ending kEndings[] = {
    {"destroyed", false, [](test::Harness& h, eng::GameObject* unit) { h.world().Destroy(unit); }},
    {"destroyed with its parent", true,
     [](test::Harness& h, eng::GameObject* unit) { h.world().Destroy(unit); }},
    {"pooled", false, PoolRoundTrip},
    {"pooled with its parent", true, PoolRoundTrip},
};

TEST(OwnedListener, NeverFiresOnceItsOwnerIsDestroyedOrPooled) {
    for (const Source& source : kSources) {
        for (const Ending& ending : kEndings) {
            SCOPED_TRACE(std::string(source.name) + ", owner " + ending.name);
            test::Harness h;
            auto& lib = h.world().Service<eng::AnimLibrary>();
            lib.AddClip("TwoSeq", test::TwoSequenceClip());
            std::string error;
            lib.AddController("Loop", eng::AnimatorController::Parse(kLoop, &error));
            ASSERT_EQ(error, "");
            auto* unit = h.Make<Unit>("zombie");
            auto* child = h.world().CreateObject("Animation", unit->transform());
            // Part and Unit are unrelated types, so both branches are cast to the shared base to
            // give the conditional one type.
            const eng::Object* owner = ending.ownerOnChild
                                           ? static_cast<eng::Object*>(child->AddComponent<Part>())
                                           : static_cast<eng::Object*>(unit);
            // Created without a parent, so destroying or pooling the unit does not touch the
            // source.
            eng::GameObject* host = h.world().CreateObject("source");
            int hits = 0;
            source.subscribe(host, owner, &hits);
            source.fire(h, host);
            ASSERT_GT(hits, 0) << "fires while the owner lives";

            // Cleared after the proof that the subscription works, so that anything counted from
            // here on came after the owner's end.
            hits = 0;
            ending.end(h, unit->gameObject());
            source.fire(h, host);
            source.fire(h, host);
            EXPECT_EQ(hits, 0);
        }
    }
}

TEST(OwnedListener, AddingWithoutALiveOwnerIsRefusedAndLogged) {
    test::Harness h;
    auto* unit = h.Make<Unit>("zombie");
    eng::Signal<int> signal;
    int sum = 0;
    EXPECT_EQ(signal.Add(nullptr, [&](int v) { sum += v; }), 0u);
    EXPECT_TRUE(h.world().log().Contains("refused"));
    h.world().Destroy(unit->gameObject());
    // No frame has been stepped since Destroy, so the pointer can still be used here, yet the
    // owner already counts as dead.
    EXPECT_EQ(signal.Add(unit, [&](int v) { sum += v; }), 0u) << "already destroyed, though not yet gone";
    signal.Fire(1);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(signal.Count(), 0u);
}

TEST(OwnedListener, FollowsItsOwnerOutOfAndIntoADestroyedParent) {
    test::Harness h;
    auto* doomed = h.world().CreateObject("doomed");
    auto* keeper = h.world().CreateObject("keeper");
    auto* saved = h.world().CreateObject("saved", doomed->transform())->AddComponent<Part>();
    auto* lost = h.world().CreateObject("lost", keeper->transform())->AddComponent<Part>();
    eng::Signal<> signal;
    int savedHits = 0, lostHits = 0;
    signal.Add(saved, [&] { ++savedHits; });
    signal.Add(lost, [&] { ++lostHits; });
    h.world().Destroy(doomed);
    saved->transform()->SetParent(nullptr);
    lost->transform()->SetParent(doomed->transform());
    // Fired before the frame ends, so what matters is where each owner stands now: saved has left
    // the doomed tree and is heard, while lost is already silent.
    signal.Fire();
    h.StepFrames(1);
    signal.Fire();
    EXPECT_EQ(savedHits, 2) << "taken out before the end of the frame, it lives on";
    EXPECT_EQ(lostHits, 0) << "moved under the destroyed parent, it goes with it";
}

}  // namespace
