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
    uint64_t FixedStepCount() const { return time_.fixedStepCount; }
    const TimeState& time() const { return time_; }

private:
    // What every resume of a routine reads, by slot; the owner links are kept apart.
    struct Entry {
        Routine::Handle handle;
        uint64_t id = 0;
        double lastScaled = 0.0;  // the clocks when it last resumed (or started)
        double lastReal = 0.0;
        uint32_t wait = 0;               // bumped at every suspension: queue items of an older wait are stale
        WaitKind kind = WaitKind::None;  // what it waits for
        bool running = false;            // inside resume right now
        bool stopped = false;
    };
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    // The owner of the routine in the same slot, and the owner's other routines, by slot.
    struct Owned {
        Behaviour* owner = nullptr;
        uint32_t prev = kNoSlot, next = kNoSlot;
    };
    void Link(uint32_t slot);
    void Unlink(uint32_t slot);
    // A waiting routine in one of the queues, by slot; stale once the slot's entry or wait moved on.
    struct Queued {
        union {
            double due = 0.0;                    // a timed wait's end
            const std::function<bool()>* until;  // an Until wait's condition
        };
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
        // The storage of emptied buckets, for the next bucket that fills: waits of one length
        // move round the whole wheel, and a bucket that kept its own storage would be cold by
        // the time the clock came round to it again.
        std::vector<std::vector<Queued>> spares;
        static constexpr size_t kSpares = 8;
        void File(const Queued& q) {
            std::vector<Queued>& bucket = BucketFor(q.due);
            if (bucket.capacity() == 0 && !spares.empty()) {
                bucket.swap(spares.back());
                spares.pop_back();
            }
            bucket.push_back(q);
        }
        // Empties a bucket, keeping its storage for the next one to fill.
        void Release(std::vector<Queued>& bucket) {
            bucket.clear();
            if (bucket.capacity() == 0) return;
            if (spares.size() < kSpares) spares.push_back(std::move(bucket));
            std::vector<Queued>().swap(bucket);
        }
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

    bool Due(const Queued& q, WaitKind kind) const;
    void Resume(uint32_t slot);
    // Puts a routine that has just suspended in the queue of its wait.
    void File(uint32_t slot, WaitKind kind, const detail::RoutineMail& m);
    void Finish(uint32_t slot);  // unlists a stopped or finished routine and frees its frame
    Entry* Live(const Queued& q);
    void TakeDue(Wheel& wheel, double now);
    void FreeCall(uint32_t slot);

    TimeState& time_;
    // Routines by slot, side by side (a free list reuses slots; a free slot has id 0); byId_
    // answers handles. Starting a routine may grow the list: hold slots, not references, across
    // a resume.
    std::vector<Entry> entries_;
    std::vector<Owned> owned_;  // beside entries_, slot for slot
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
    bool closing_ = false;  // in the destructor: owners may be gone, their lists are not kept
};

}  // namespace eng
