// The dance king and its backup dancers on the front yard, from their real templates and clips:
// the moonwalk and the summon, the troupe's dance, eating that holds the troupe, refilled lanes,
// side changes, the guests' codes and a king crossing the yard against a small defence.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/AudioConf.h"
#include "core/Grid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "net/NetCapture.h"
#include "net/NetRecords.h"
#include "zombies/DancerZombie.h"
#include "zombies/VortelZombie.h"
#include "zombies/YardKindsFixture.h"

namespace {

using test::YardKindsFixture;

std::vector<DancerZombie*> Troupe(VortelZombie* king) {
    std::vector<DancerZombie*> out;
    for (auto& d : king->dancers)
        if (d) out.push_back(d.Get());
    return out;
}

bool SpotlightOn(VortelZombie* king) {
    return king->spotlight && king->spotlight->gameObject()->activeSelf();
}

// A king that has entered and summoned its troupe (the dancers up and dancing).
VortelZombie* SummonedKing(YardKindsFixture& f, int lane = 2) {
    auto* king = f.Enter<VortelZombie>(ZombieType::VortelZombie, lane);
    if (!king) return nullptr;
    f.StepUntil([&] { return king->dancers.size() == 5 && !king->isPointing; }, 20.0f);
    f.StepUntil([&] { return !Troupe(king).empty() && !Troupe(king).front()->IsOVer; }, 3.0f);
    return king;
}

}  // namespace

// The moonwalk: slow, the drawing turned right, until the third cell change; then the spotlight,
// the music and the summon: one dancer rises per lane in the column 2 ahead, all of the troupe.
TEST(DanceTroupe, MoonwalkThenTheSummonFillsTheColumnAhead) {
    YardKindsFixture f;
    auto* king = f.Enter<VortelZombie>(ZombieType::VortelZombie, 2);
    ASSERT_NE(king, nullptr);
    EXPECT_FLOAT_EQ(king->Speed(), 1.5f);
    EXPECT_FLOAT_EQ(king->AnToSpeed(), 2.0f);
    EXPECT_EQ(king->Hp(), 1350);
    EXPECT_LT(king->anim->localScale().x, 0.0f) << "the drawing faces right";
    EXPECT_FALSE(SpotlightOn(king));
    ASSERT_TRUE(f.StepUntil([&] { return king->FirstPoint; }, 30.0f));
    EXPECT_EQ(king->walkGridNum, 3);
    EXPECT_FLOAT_EQ(king->Speed(), 4.0f);
    EXPECT_GT(king->anim->localScale().x, 0.0f) << "turned to face the way it walks";
    EXPECT_TRUE(SpotlightOn(king));
    EXPECT_TRUE(king->isPointing);
    EXPECT_EQ(f.AnimState(king), "point");
    const float kingX = king->Position().x;
    ASSERT_TRUE(f.StepUntil([&] { return !king->isPointing; }, 5.0f));
    std::set<int> lanes;
    for (DancerZombie* d : Troupe(king)) {
        lanes.insert(d->Lane());
        EXPECT_EQ(d->theKing.Get(), king);
        EXPECT_NEAR(d->Position().x, kingX - 2.0f, 0.3f);
    }
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(king->State(), ZombieState::Walk);
    EXPECT_EQ(f.zm->zombies.size(), 6u);
}

// Six steps of walking, then four beats of arm raising, king and troupe together, over and over:
// the steps fall on frames 1 and 25 of the 48-frame walk (the sixth 121 frames in), the beats on
// frame 12 of the 24-frame raise (the fourth 84 frames in), at 24 frames a second.
TEST(DanceTroupe, SixStepsThenFourBeatsTogether) {
    YardKindsFixture f;
    VortelZombie* king = SummonedKing(f);
    ASSERT_NE(king, nullptr);
    ASSERT_EQ(king->dancers.size(), 5u);
    struct Span {
        std::string state;
        double from;
    };
    std::vector<Span> kingSpans, dancerSpans;
    DancerZombie* d = Troupe(king).front();
    auto note = [&](std::vector<Span>& spans, const std::string& s) {
        if (spans.empty() || spans.back().state != s) spans.push_back({s, f.h.world().time().time});
    };
    for (float t = 0.0f; t < 20.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        note(kingSpans, f.AnimState(king));
        note(dancerSpans, f.AnimState(d));
        if (f.Change(king) == 42) {
            for (DancerZombie* m : Troupe(king)) EXPECT_FALSE(m->anCanMove) << "the troupe stands";
        }
    }
    for (auto* spans : {&kingSpans, &dancerSpans}) {
        ASSERT_GE(spans->size(), 5u);
        EXPECT_EQ((*spans)[0].state, "walk");
        EXPECT_EQ((*spans)[1].state, "armraise");
        EXPECT_EQ((*spans)[2].state, "walk");
        EXPECT_EQ((*spans)[3].state, "armraise");
        EXPECT_NEAR((*spans)[2].from - (*spans)[1].from, 84 / 24.0, 0.05) << "four beats";
        EXPECT_NEAR((*spans)[3].from - (*spans)[2].from, 121 / 24.0, 0.05) << "six steps";
    }
    EXPECT_NEAR(kingSpans[1].from, dancerSpans[1].from, 0.02) << "the troupe raises with the king";
}

// A dancer that eats holds the king and every other dancer where they stand; once its meal is
// gone they move again at their next animation events.
TEST(DanceTroupe, OneMemberEatingHoldsTheTroupe) {
    YardKindsFixture f;
    VortelZombie* king = SummonedKing(f);
    ASSERT_NE(king, nullptr);
    DancerZombie* eater = nullptr;
    for (DancerZombie* d : Troupe(king))
        if (d->Lane() == 0) eater = d;
    ASSERT_NE(eater, nullptr);
    Grid* ahead = f.zm ? eater->nextGrid.Get() : nullptr;
    ASSERT_NE(ahead, nullptr);
    PlantBase* nut = f.Plant(PlantType::WallNut, ahead);
    ASSERT_NE(nut, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return eater->State() == ZombieState::Attack; }, 10.0f));
    f.h.StepFrames(2);
    EXPECT_EQ(king->EatingDancers.size(), 1u);
    std::vector<eng::Ref<ZombieBase>> others{king};
    for (DancerZombie* d : Troupe(king))
        if (d != eater) others.emplace_back(d);
    std::vector<float> xs;
    for (auto& z : others) xs.push_back(z->Position().x);
    f.h.StepSeconds(3.0f);
    for (size_t i = 0; i < others.size(); ++i)
        EXPECT_FLOAT_EQ(others[i]->Position().x, xs[i]) << "held " << i;
    EXPECT_LT(nut->Hp(), nut->MaxHp()) << "bitten";

    nut->Dead({.synClient = true});
    ASSERT_TRUE(f.StepUntil([&] { return eater->State() == ZombieState::Walk; }, 2.0f));
    EXPECT_TRUE(king->EatingDancers.empty());
    // (an arm raise may be under way: they walk on when it is over)
    EXPECT_TRUE(f.StepUntil(
        [&] {
            for (size_t i = 0; i < others.size(); ++i)
                if (others[i]->Position().x >= xs[i]) return false;
            return true;
        },
        8.0f))
        << "they all walk on";
}

// The king's own meal holds the troupe too, and so does a king that meets a plant before its
// moonwalk is over: it turns, points and summons first, then eats.
TEST(DanceTroupe, APlantEndsTheMoonwalkEarlyTheKingSummonsThenEats) {
    YardKindsFixture f;
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(7, 2));
    auto* king = f.Enter<VortelZombie>(ZombieType::VortelZombie, 2);
    ASSERT_NE(king, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return king->FirstPoint; }, 20.0f));
    EXPECT_LE(king->walkGridNum, 2) << "ended by the plant, not by the cells";
    EXPECT_TRUE(king->isPointing);
    EXPECT_TRUE(SpotlightOn(king));
    EXPECT_FLOAT_EQ(nut->Hp(), nut->MaxHp()) << "it points before it eats";
    ASSERT_TRUE(f.StepUntil([&] { return !king->isPointing; }, 5.0f));
    ASSERT_TRUE(f.StepUntil([&] { return king->State() == ZombieState::Attack; }, 3.0f));
    f.h.StepFrames(2);
    const std::vector<DancerZombie*> troupe = Troupe(king);
    ASSERT_FALSE(troupe.empty());
    std::vector<float> xs;
    for (DancerZombie* d : troupe) xs.push_back(d->Position().x);
    f.h.StepSeconds(2.0f);
    for (size_t i = 0; i < troupe.size(); ++i) {
        EXPECT_TRUE(troupe[i]->KingEating);
        EXPECT_FLOAT_EQ(troupe[i]->Position().x, xs[i]) << "held by the eating king";
    }
    EXPECT_LT(nut->Hp(), nut->MaxHp());
}

// A full column means no pointing; a lane whose dancer died is filled at the next summon check,
// and only that lane.
TEST(DanceTroupe, ALaneThatLostItsDancerIsFilledAgainAlone) {
    YardKindsFixture f;
    VortelZombie* king = SummonedKing(f);
    ASSERT_NE(king, nullptr);
    ASSERT_EQ(king->dancers.size(), 5u);
    king->CheckDancers();
    EXPECT_FALSE(king->isPointing) << "every lane of the column has its dancer";
    EXPECT_TRUE(king->Spawngrids.empty());

    DancerZombie* lost = nullptr;
    for (DancerZombie* d : Troupe(king))
        if (d->Lane() == 3) lost = d;
    ASSERT_NE(lost, nullptr);
    std::vector<eng::Ref<DancerZombie>> stayed;
    for (DancerZombie* d : Troupe(king))
        if (d != lost) stayed.emplace_back(d);
    lost->DirectDead({});
    EXPECT_EQ(king->dancers.size(), 4u);
    ASSERT_TRUE(f.StepUntil([&] { return king->isPointing; }, 12.0f)) << "the next cycle's second step";
    ASSERT_EQ(king->Spawngrids.size(), 1u);
    EXPECT_EQ(king->Spawngrids[0]->Point.y, 3);
    ASSERT_TRUE(f.StepUntil([&] { return !king->isPointing; }, 5.0f));
    ASSERT_EQ(king->dancers.size(), 5u);
    for (auto& d : stayed) EXPECT_TRUE(d) << "the others stayed";
    std::multiset<int> lanes;
    for (DancerZombie* d : Troupe(king)) lanes.insert(d->Lane());
    EXPECT_EQ(lanes, (std::multiset<int>{0, 1, 2, 3, 4}));
}

// Hypnotising the king lets the whole troupe go; they dance alone, six steps and four beats.
// Hypnotising one dancer lets only that one go.
TEST(DanceTroupe, SideChangesBreakTheTroupe) {
    for (bool wholeTroupe : {false, true}) {
        SCOPED_TRACE(wholeTroupe ? "king hypnotised" : "one dancer hypnotised");
        YardKindsFixture f;
        VortelZombie* king = SummonedKing(f);
        ASSERT_NE(king, nullptr);
        const std::vector<DancerZombie*> troupe = Troupe(king);
        ASSERT_EQ(troupe.size(), 5u);
        if (wholeTroupe) {
            king->Hypno(false);
            EXPECT_TRUE(king->dancers.empty());
            for (DancerZombie* d : troupe) EXPECT_EQ(d->theKing.Get(), nullptr);
        } else {
            troupe[1]->Hypno(false);
            EXPECT_EQ(king->dancers.size(), 4u);
            EXPECT_EQ(troupe[1]->theKing.Get(), nullptr);
            EXPECT_EQ(troupe[0]->theKing.Get(), king);
        }
        // the one alone counts its own steps: more than five, then more than three beats
        DancerZombie* alone = wholeTroupe ? troupe[0] : troupe[1];
        std::vector<std::string> states;
        for (float t = 0.0f; t < 12.0f; t += f.h.dt()) {
            f.h.StepFrames(1);
            if (states.empty() || states.back() != f.AnimState(alone)) states.push_back(f.AnimState(alone));
        }
        ASSERT_GE(states.size(), 3u);
        EXPECT_EQ(states[1], "armraise");
        EXPECT_EQ(states[2], "walk");
    }
}

namespace {
SynItem Code(int id, int a, int b = 0) {
    SynItem syn;
    syn.OnlineId = id;
    syn.Type = 2;
    syn.SynCode = {2, a, b, 0};
    return syn;
}
// The kind codes the host sent for one zombie: {a, b} of each [2, a, b, 0].
std::vector<std::pair<int, int>> CodesOf(const test::NetCapture& net, int id) {
    std::vector<std::pair<int, int>> out;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
        if (s.Type == 2 && s.OnlineId == id && s.SynCode[0] == 2)
            out.emplace_back(s.SynCode[1], s.SynCode[2]);
    return out;
}
bool Has(const std::vector<std::pair<int, int>>& codes, std::pair<int, int> c) {
    return std::find(codes.begin(), codes.end(), c) != codes.end();
}
}  // namespace

// The host decides and tells: the king's pointing, arm raise, walk and troupe status, and each
// dancer's hold, arm raise and walk.
TEST(DanceTroupe, TheHostSendsEachDecision) {
    YardKindsFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    VortelZombie* king = SummonedKing(f);
    ASSERT_NE(king, nullptr);
    f.h.StepSeconds(12.0f);  // a whole cycle
    const auto kingCodes = CodesOf(net, king->OnlineId);
    EXPECT_TRUE(Has(kingCodes, {0, 0})) << "it points";
    EXPECT_TRUE(Has(kingCodes, {2, 0})) << "it raises its arms";
    EXPECT_TRUE(Has(kingCodes, {1, 0})) << "it walks again";
    EXPECT_TRUE(Has(kingCodes, {3, 2})) << "the troupe is free";
    ASSERT_FALSE(king->dancers.empty());
    const auto dancerCodes = CodesOf(net, king->dancers.front()->OnlineId);
    EXPECT_TRUE(Has(dancerCodes, {0, 0})) << "held while the king points";
    EXPECT_TRUE(Has(dancerCodes, {0, 1})) << "let go";
    EXPECT_TRUE(Has(dancerCodes, {2, 0}));
    EXPECT_TRUE(Has(dancerCodes, {1, 0}));
}

// A guest's king and dancers decide nothing: they count no steps and summon nobody, and apply
// what the host's codes say.
TEST(DanceTroupe, AGuestAppliesTheHostsCodes) {
    YardKindsFixture f;
    auto* king = f.Spawn<VortelZombie>(ZombieType::VortelZombie, f.Cell(7, 2));
    auto* dancer = f.Spawn<DancerZombie>(ZombieType::DancerZombie, f.Cell(6, 1));
    ASSERT_TRUE(king && dancer);
    f.Guest();
    king->CheckDancers();
    EXPECT_FALSE(king->isPointing) << "a guest never summons";
    king->OnlineSynZombie(Code(king->OnlineId, 0));
    EXPECT_TRUE(king->FirstPoint);
    EXPECT_TRUE(SpotlightOn(king)) << "the moonwalk ends on the code";
    EXPECT_FLOAT_EQ(king->Speed(), 4.0f);
    EXPECT_TRUE(king->isPointing);
    EXPECT_TRUE(king->dontChangeState);
    EXPECT_FALSE(king->anCanMove);
    EXPECT_EQ(f.Change(king), 41);
    king->SpecialAnimEvent3();  // the pointing clip ends on the guest too
    EXPECT_FALSE(king->isPointing);
    EXPECT_EQ(f.Change(king), 11);
    EXPECT_TRUE(king->dancers.empty());

    king->OnlineSynZombie(Code(king->OnlineId, 2));
    EXPECT_EQ(f.Change(king), 42);
    EXPECT_TRUE(king->dontChangeState);
    king->SpecialAnimEvent1();
    EXPECT_EQ(king->armRaiseNum, 0) << "a guest counts no beats";
    king->OnlineSynZombie(Code(king->OnlineId, 1));
    EXPECT_FALSE(king->dontChangeState);
    EXPECT_EQ(f.Change(king), 11);

    struct Status {
        int s;
        bool clientCanMove, canMove;
    };
    for (Status st : {Status{1, false, false}, Status{0, false, false}, Status{2, true, true}}) {
        king->OnlineSynZombie(Code(king->OnlineId, 3, st.s));
        EXPECT_EQ(king->ClientCanMove, st.clientCanMove) << st.s;
        EXPECT_EQ(king->anCanMove, st.canMove) << st.s;
    }
    king->anCanMove = false;
    king->ClientCanMove = true;
    king->SpecialAnimEvent5();
    EXPECT_TRUE(king->anCanMove) << "event 5 on a guest follows the host's word";

    dancer->OnlineSynZombie(Code(dancer->OnlineId, 0, 0));
    EXPECT_TRUE(dancer->KingEating);
    EXPECT_FALSE(dancer->anCanMove);
    dancer->OnlineSynZombie(Code(dancer->OnlineId, 0, 1));
    EXPECT_FALSE(dancer->KingEating);
    EXPECT_TRUE(dancer->anCanMove);
    dancer->OnlineSynZombie(Code(dancer->OnlineId, 2));
    EXPECT_EQ(f.Change(dancer), 41);
    for (int i = 0; i < 8; ++i) dancer->SpecialAnimEvent2();
    EXPECT_EQ(dancer->walkNum, 0) << "a guest's dancer counts no steps";
    dancer->OnlineSynZombie(Code(dancer->OnlineId, 1));
    EXPECT_EQ(f.Change(dancer), 11);
}

// A dancer rising out of water wears weed in every slot but one; its death hides them.
TEST(DanceTroupe, ADancerOutOfTheWaterWearsWeed) {
    YardKindsFixture f(true);
    auto* dancer = f.Spawn<DancerZombie>(ZombieType::DancerZombie, f.Cell(5, 2));
    ASSERT_NE(dancer, nullptr);
    ASSERT_EQ(dancer->Seaweeds.size(), 2u);
    dancer->OutWaterEvent();
    int shown = 0;
    for (auto& w : dancer->Seaweeds) shown += w->enabled();
    EXPECT_EQ(shown, 1);
    dancer->DirectDead({});
    for (auto& w : dancer->Seaweeds) EXPECT_FALSE(w->enabled());
}
