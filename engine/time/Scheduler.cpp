#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"

namespace eng {

namespace {
constexpr double kEps = 1e-7;

// Waits are filed in the order routines suspend, which is mostly start order already.
template <class Q>
void SortByStart(std::vector<Q>& list) {
    auto byId = [](const Q& a, const Q& b) { return a.id < b.id; };
    if (!std::is_sorted(list.begin(), list.end(), byId)) std::sort(list.begin(), list.end(), byId);
}
// A slot from the free list, or a new one at the end.
template <class Slots>
uint32_t TakeSlot(std::vector<uint32_t>& free, Slots& slots) {
    if (free.empty()) {
        slots.emplace_back();
        return static_cast<uint32_t>(slots.size() - 1);
    }
    const uint32_t slot = free.back();
    free.pop_back();
    return slot;
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under the address checker each frame is a heap block of its own, so a frame used after its
// routine ended is caught.
void* RoutinePromise::operator new(std::size_t size) { return ::operator new(size); }
void RoutinePromise::operator delete(void* frame, std::size_t) noexcept { ::operator delete(frame); }
#else
namespace {
// Routine frames by size class (64 bytes each, up to 2 KB; larger ones go to the heap as they
// are). Each class carves frames one after another from chunks and keeps the freed ones for
// reuse; chunks live as long as the thread.
class FramePool {
public:
    static constexpr std::size_t kClass = 64, kClasses = 32, kChunk = 64 * 1024;

    void* Take(std::size_t size) {
        const std::size_t k = (size + kClass - 1) / kClass;
        if (k == 0 || k > kClasses) return ::operator new(size);
        Class& c = classes_[k - 1];
        if (c.free) {
            Free* f = c.free;
            c.free = f->next;
            return f;
        }
        const std::size_t bytes = k * kClass;
        if (c.left < bytes) {
            chunks_.push_back(std::make_unique<std::byte[]>(kChunk));
            c.next = chunks_.back().get();
            c.left = kChunk;
        }
        void* frame = c.next;
        c.next += bytes;
        c.left -= bytes;
        return frame;
    }
    void Give(void* frame, std::size_t size) {
        const std::size_t k = (size + kClass - 1) / kClass;
        if (k == 0 || k > kClasses) {
            ::operator delete(frame);
            return;
        }
        Class& c = classes_[k - 1];
        c.free = new (frame) Free{c.free};
    }

private:
    struct Free {
        Free* next;
    };
    struct Class {
        Free* free = nullptr;
        std::byte* next = nullptr;
        std::size_t left = 0;
    };
    Class classes_[kClasses];
    std::vector<std::unique_ptr<std::byte[]> > chunks_;
};

// Never destroyed: a routine may end after its thread's other objects have gone (a World kept
// in a static), and its frame must still have somewhere to go.
FramePool& Frames() {
    alignas(FramePool) static thread_local unsigned char storage[sizeof(FramePool)];
    static thread_local FramePool* pool = new (storage) FramePool();
    return *pool;
}
}  // namespace

void* RoutinePromise::operator new(std::size_t size) { return Frames().Take(size); }
void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept { Frames().Give(frame, size); }
#endif

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

Scheduler::~Scheduler() {
    closing_ = true;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle) Finish(entries_[i]);
}

// File, Resume and Live are used only in this file, on the path every resumed routine takes.
[[gnu::always_inline]] inline void Scheduler::File(Entry& e) {
    const RoutinePromise& p = e.handle.promise();
    ++e.wait;
    std::vector<Queued>* list;
    switch (p.kind) {
        case WaitKind::Scaled:
            list = &scaled_.BucketFor(p.due);
            break;
        case WaitKind::Realtime:
            list = &realtime_.BucketFor(p.due);
            break;
        case WaitKind::NextFrame:
        case WaitKind::Until:
            list = &polled_;
            break;
        case WaitKind::FixedStep:
            list = &fixed_;
            break;
        default:
            return;  // awaited something else: it only ends when stopped
    }
    list->push_back(
        {p.due, e.id, e.slot, e.wait, p.kind == WaitKind::FixedStep ? p.setFixedStep : p.setFrame});
}

[[gnu::always_inline]] inline void Scheduler::Resume(uint32_t slot) {
    Routine::Handle h = entries_[slot].handle;
    RoutinePromise& p = h.promise();
    if (p.kind == WaitKind::Realtime)
        p.elapsed = static_cast<float>(time_.unscaledTime - p.lastResumeReal);
    else if (p.kind == WaitKind::FixedStep)
        p.elapsed = time_.fixedDeltaTime;
    else
        p.elapsed = static_cast<float>(time_.time - p.lastResumeScaled);
    p.lastResumeScaled = time_.time;
    p.lastResumeReal = time_.unscaledTime;
    p.kind = WaitKind::None;
    if (p.until) p.until = nullptr;
    entries_[slot].running = true;
    h.resume();
    // The body may have started routines and grown the list; the slot is still this routine's.
    Entry& e = entries_[slot];
    e.running = false;
    if (e.stopped || h.done()) {
        e.stopped = true;
        Finish(e);
        return;
    }
    File(e);
}

void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    Entry& e = entries_[it->second];
    e.stopped = true;
    if (e.running) return;  // ends when it next suspends
    Finish(e);
}

void Scheduler::Finish(Entry& e) {
    // Unlisted before the frame goes: its locals' destructors may stop this very routine again
    // or start others (which may grow the slot list). Its queue items go stale with the slot.
    Routine::Handle h = std::exchange(e.handle, {});
    Unlink(e);
    auto it = byId_.find(e.id);
    if (it != byId_.end()) {
        uint32_t slot = it->second;
        byId_.erase(it);
        entries_[slot] = Entry{};  // id 0: the slot's queue items read stale
        freeSlots_.push_back(slot);
    }
    if (h) h.destroy();  // e is not touched from here on: the frame's destructors may reuse the slot
}

void Scheduler::Link(Entry& e) {
    if (!e.owner) return;
    e.prevOwned = kNoSlot;
    e.nextOwned = e.owner->firstRoutine_;
    if (e.nextOwned != kNoSlot) entries_[e.nextOwned].prevOwned = e.slot;
    e.owner->firstRoutine_ = e.slot;
}

void Scheduler::Unlink(Entry& e) {
    if (!e.owner || closing_) return;
    if (e.prevOwned != kNoSlot)
        entries_[e.prevOwned].nextOwned = e.nextOwned;
    else if (e.owner->firstRoutine_ == e.slot)
        e.owner->firstRoutine_ = e.nextOwned;
    if (e.nextOwned != kNoSlot) entries_[e.nextOwned].prevOwned = e.prevOwned;
    e.prevOwned = e.nextOwned = kNoSlot;
    e.owner = nullptr;  // unlinked once
}

void Scheduler::StopAll(Behaviour* owner) {
    if (!owner) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (!e.owner && !e.stopped && e.handle) Stop(RoutineHandle{e.id});
        }
        return;
    }
    // Through the owner's own list, from its head each time: ending a routine runs its locals'
    // destructors, which may end or start others.
    for (;;) {
        uint32_t at = owner->firstRoutine_;
        while (at != kNoSlot && entries_[at].stopped) at = entries_[at].nextOwned;
        if (at == kNoSlot) return;
        Stop(RoutineHandle{entries_[at].id});
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !entries_[it->second].stopped;
}

[[gnu::always_inline]] inline Scheduler::Entry* Scheduler::Live(const Queued& q) {
    if (q.slot >= entries_.size()) return nullptr;
    Entry* e = &entries_[q.slot];
    if (e->id != q.id || e->wait != q.wait || e->stopped || !e->handle) return nullptr;
    return e;
}

RoutineHandle Scheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const uint32_t slot = TakeSlot(freeSlots_, entries_);
    Entry& e = entries_[slot];
    e = Entry{};
    e.id = nextId_++;
    e.slot = slot;
    e.owner = owner;
    e.handle = h;
    h.promise().scheduler = this;
    h.promise().clocks = &time_;
    h.promise().fixedSteps = &fixedSteps_;
    h.promise().lastResumeScaled = time_.time;
    h.promise().lastResumeReal = time_.unscaledTime;
    byId_[e.id] = slot;
    Link(e);
    RoutineHandle result{e.id};
    Resume(slot);
    return byId_.count(result.id) ? result : RoutineHandle{};
}

bool Scheduler::Due(const RoutinePromise& p) const {
    if (p.setFrame >= time_.frameCount) return false;
    switch (p.kind) {
        case WaitKind::Scaled:
            return time_.time + kEps >= p.due;
        case WaitKind::Realtime:
            return time_.unscaledTime + kEps >= p.due;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !p.until || p.until();
        default:
            return false;
    }
}

void Scheduler::ResumeFixedStep() {
    ++fixedSteps_;
    if (fixed_.empty()) return;
    // The waiting list is taken whole and a spare one (keeping its capacity) takes the new waits.
    std::vector<Queued> batch;
    batch.swap(fixedSpare_);
    batch.swap(fixed_);
    // Filed in suspension order; resumed in start order, as every pass resumes.
    SortByStart(batch);
    for (const Queued& q : batch) {
        if (!Live(q)) continue;
        if (q.setFrame < fixedSteps_)  // for a physics-step wait, the step it began in
            Resume(q.slot);
        else
            fixed_.push_back(q);  // began waiting inside this very step
    }
    batch.clear();
    if (batch.capacity() > fixedSpare_.capacity()) fixedSpare_.swap(batch);
}

void Scheduler::TakeDue(Wheel& wheel, double now) {
    // Empties every bucket the clock has passed, and looks into the current one, whose later
    // waits stay. After a jump of more than a turn, every bucket is looked into once.
    const int64_t nowTick = Wheel::TickOf(now + kEps);
    if (nowTick < wheel.next) return;
    int64_t from = std::max(wheel.next, nowTick - Wheel::kBuckets + 1);
    later_.clear();
    for (int64_t t = from; t <= nowTick; ++t) {
        std::vector<Queued>& bucket = wheel.BucketOf(t);
        for (const Queued& q : bucket) {
            Entry* e = Live(q);
            if (!e) continue;
            if (now + kEps >= q.due && q.setFrame < time_.frameCount)
                batch_.push_back(q);
            else
                later_.push_back(q);
        }
        bucket.clear();
    }
    wheel.next = nowTick;  // the current tick's bucket is looked into again next time
    for (const Queued& q : later_) wheel.File(q);
}

void Scheduler::ResumeFrame() {
    // What may be due this frame: the timed waits whose time has come, and every frame or
    // condition wait. Then all of them in start order, each tested as its turn comes (a
    // condition may turn true through a routine resumed before it in the same pass).
    batch_.clear();
    TakeDue(scaled_, time_.time);
    TakeDue(realtime_, time_.unscaledTime);
    std::vector<Queued> batch;  // local: resuming may file new waits
    batch.swap(batch_);
    for (const Queued& q : polled_) batch.push_back(q);
    polled_.clear();
    SortByStart(batch);
    for (const Queued& q : batch) {
        Entry* e = Live(q);
        if (!e) continue;
        RoutinePromise& p = e->handle.promise();
        if (Due(p)) {
            Resume(q.slot);
        } else {
            // Not yet: back in its queue under the same wait.
            if (p.kind == WaitKind::NextFrame || p.kind == WaitKind::Until) {
                polled_.push_back(q);
            } else {
                (p.kind == WaitKind::Realtime ? realtime_ : scaled_).File(q);
            }
        }
    }
    batch.clear();
    if (batch_.empty()) batch_.swap(batch);
}

void Scheduler::Invoke(Behaviour* owner, const std::string& name, float delay, float period,
                       std::function<void()> fn) {
    const uint32_t slot = TakeSlot(freeCalls_, calls_);
    auto c = std::make_unique<DelayedCall>();
    c->owner = owner;
    c->name = name;
    c->due = time_.time + std::max(0.0f, delay);
    c->period = period;
    c->setFrame = time_.frameCount;
    c->seq = nextSeq_++;
    c->fn = std::move(fn);
    callQueue_.push_back({c->due, c->seq, slot});
    std::push_heap(callQueue_.begin(), callQueue_.end());
    calls_[slot] = std::move(c);
}

void Scheduler::FreeCall(uint32_t slot) {
    calls_[slot].reset();
    freeCalls_.push_back(slot);
}

void Scheduler::CancelInvoke(Behaviour* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c && c->owner == owner && c->name == name) c->cancelled = true;
}

void Scheduler::CancelInvokes(Behaviour* owner) {
    for (auto& c : calls_)
        if (c && c->owner == owner) c->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const std::unique_ptr<DelayedCall>& c) {
        return c && !c->cancelled && c->owner == owner && c->name == name;
    });
}

bool Scheduler::IsInvoking(const Behaviour* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const std::unique_ptr<DelayedCall>& c) {
        return c && !c->cancelled && c->owner == owner;
    });
}

void Scheduler::RunInvokes() {
    // The calls whose time has come, in the order they were made; a cancelled one is freed when
    // it comes up. Calls made or moved on during the pass wait for a later frame.
    callBatch_.clear();
    while (!callQueue_.empty() && time_.time + kEps >= callQueue_.front().due) {
        std::pop_heap(callQueue_.begin(), callQueue_.end());
        callBatch_.push_back(callQueue_.back());
        callQueue_.pop_back();
    }
    std::sort(callBatch_.begin(), callBatch_.end(),
              [](const QueuedCall& a, const QueuedCall& b) { return a.seq < b.seq; });
    std::vector<QueuedCall> batch;
    batch.swap(callBatch_);
    for (const QueuedCall& q : batch) {
        DelayedCall* c = calls_[q.slot].get();
        if (!c || c->seq != q.seq) continue;
        if (c->cancelled) {
            FreeCall(q.slot);
            continue;
        }
        if (c->setFrame >= time_.frameCount) {  // made in this very frame
            callQueue_.push_back(q);
            std::push_heap(callQueue_.begin(), callQueue_.end());
            continue;
        }
        bool repeats = c->period >= 0.0f;
        if (repeats)
            c->due += std::max(c->period, 0.0001f);
        else
            c->cancelled = true;
        std::function<void()> fn = c->fn;  // the call may add or cancel calls (and grow calls_)
        fn();
        c = calls_[q.slot].get();
        if (!c || c->seq != q.seq) continue;
        if (c->cancelled) {
            FreeCall(q.slot);
        } else {
            callQueue_.push_back({c->due, c->seq, q.slot});
            std::push_heap(callQueue_.begin(), callQueue_.end());
        }
    }
    batch.clear();
    if (callBatch_.empty()) callBatch_.swap(batch);
}

}  // namespace eng
