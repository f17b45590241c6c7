#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace eng {

class Behaviour;

// Runs the routines and delayed calls of one World. Owners are Behaviours; everything an owner
// started ends when it is disabled (routines), destroyed or pooled (routines and delayed calls).
class Scheduler {
public:
    explicit Scheduler(TimeState& time) : time_(time) {}
    ~Scheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return byId_.size(); }

    void Invoke(Behaviour* owner, const std::string& name, float delay, float period,
                std::function<void()> fn);
    void CancelInvoke(Behaviour* owner, const std::string& name);
    void CancelInvokes(Behaviour* owner);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;
    bool IsInvoking(const Behaviour* owner) const;

    // Frame phases, called by World::Step.
    void ResumeFixedStep();  // after each physics step
    void ResumeFrame();      // after Update: timed waits, next-frame and Until waits
    void RunInvokes();       // after the routines
    uint64_t FixedStepCount() const { return fixedSteps_; }
    const TimeState& time() const { return time_; }

private:
    struct Entry {
        uint64_t id = 0;
        Behaviour* owner = nullptr;
        Routine::Handle handle;
        uint32_t slot = 0;
        uint32_t wait = 0;     // bumped at every suspension: queue items of an older wait are stale
        bool running = false;  // inside resume right now
        bool stopped = false;
        uint32_t prevOwned = kNoSlot, nextOwned = kNoSlot;  // the owner's routines, by slot
    };
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    void Link(Entry& e);
    void Unlink(Entry& e);
    // A waiting routine in one of the queues, by slot; stale once the slot's entry or wait moved on.
    struct Queued {
        double due = 0.0;
        uint64_t id = 0;
        uint32_t slot = 0;
        uint32_t wait = 0;
        // The frame the wait began in (the physics step, for a FixedStep wait), so a pass need
        // not read the routine's frame to know.
        uint64_t setFrame = 0;
    };
    // Timed waits in buckets of 10 ms over 2.56 s: filing is an append, and a frame looks only
    // at the buckets its clock passed (a wait further off comes round again and is put back).
    struct Wheel {
        static constexpr int kBuckets = 256;  // a power of two
        static_assert((kBuckets & (kBuckets - 1)) == 0);
        static constexpr double kTick = 0.01;
        std::vector<Queued> buckets[kBuckets];
        int64_t next = 0;  // first tick not yet emptied for good
        // Filing and taking use this same mapping, which only has to be monotonic.
        static int64_t TickOf(double t) { return static_cast<int64_t>(t * (1.0 / kTick)); }
        // Ticks are never below 0 (next only grows from 0), so a mask finds the bucket.
        std::vector<Queued>& BucketOf(int64_t tick) {
            return buckets[static_cast<uint64_t>(tick) & (kBuckets - 1)];
        }
        std::vector<Queued>& BucketFor(double due) { return BucketOf(std::max(TickOf(due), next)); }
        void File(const Queued& q) { BucketFor(q.due).push_back(q); }
    };
    struct DelayedCall {
        Behaviour* owner = nullptr;
        std::string name;
        double due = 0.0;
        float period = -1.0f;  // below 0: once
        uint64_t setFrame = 0;
        uint64_t seq = 0;  // order of Invoke calls: due calls run in this order
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct QueuedCall {
        double due = 0.0;
        uint64_t seq = 0;
        uint32_t slot = 0;
        bool operator<(const QueuedCall& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };

    bool Due(const RoutinePromise& p) const;
    void Resume(uint32_t slot);
    void File(Entry& e);    // puts a suspended routine in the queue of its wait
    void Finish(Entry& e);  // unlists a stopped or finished routine and frees its frame
    Entry* Live(const Queued& q);
    void TakeDue(Wheel& wheel, double now);
    void FreeCall(uint32_t slot);

    TimeState& time_;
    // Routines by slot, side by side (a free list reuses slots; a free slot has id 0); byId_
    // answers handles. Starting a routine may grow the list: hold slots, not references, across
    // a resume.
    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    std::unordered_map<uint64_t, uint32_t> byId_;
    // The waits, each kept so a frame touches only what may be due: timed waits by due time,
    // frame and condition waits and physics-step waits in lists polled on their turn.
    Wheel scaled_;
    Wheel realtime_;
    std::vector<Queued> polled_;  // NextFrame and Until
    std::vector<Queued> fixed_;   // FixedStep
    std::vector<Queued> fixedSpare_;
    std::vector<Queued> batch_;  // scratch of a pass
    std::vector<Queued> later_;  // scratch: not yet due, or due but set in this very frame
    // Delayed calls by slot, and a heap of them by due time.
    std::vector<std::unique_ptr<DelayedCall>> calls_;
    std::vector<uint32_t> freeCalls_;
    std::vector<QueuedCall> callQueue_;
    std::vector<QueuedCall> callBatch_;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    uint64_t fixedSteps_ = 0;
    bool closing_ = false;  // in the destructor: owners may be gone, their lists are not kept
};

}  // namespace eng
