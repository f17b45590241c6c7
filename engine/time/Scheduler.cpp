#include "engine/time/Scheduler.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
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
// Routine frames come from a pool of their own, so the frames of routines started one after
// another sit side by side (a routine may end after its thread's objects have gone).
void* RoutinePromise::operator new(std::size_t size) {
    return detail::ThreadPool<RoutinePromise>().Take(size);
}
void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    detail::ThreadPool<RoutinePromise>().Give(frame, size);
}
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
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].handle) Finish(i);
}

// File, Resume and Live are used only in this file, on the path every resumed routine takes.
[[gnu::always_inline]] inline void Scheduler::File(uint32_t slot, WaitKind kind,
                                                   const detail::RoutineMail& m) {
    Entry& e = entries_[slot];
    ++e.wait;
    e.kind = kind;
    // A routine suspends only inside a resume, so the clocks now are those it began waiting at.
    switch (kind) {
        case WaitKind::FixedStep:
            fixed_.push_back({{0.0}, e.id, slot, e.wait, time_.fixedStepCount});
            break;
        case WaitKind::Scaled:
            scaled_.File({{time_.time + m.seconds}, e.id, slot, e.wait, time_.frameCount});
            break;
        case WaitKind::Realtime:
            realtime_.File({{time_.unscaledTime + m.seconds}, e.id, slot, e.wait, time_.frameCount});
            break;
        case WaitKind::NextFrame:
            polled_.push_back({{0.0}, e.id, slot, e.wait, time_.frameCount});
            break;
        case WaitKind::Until: {
            Queued q{{0.0}, e.id, slot, e.wait, time_.frameCount};
            q.until = m.until;
            polled_.push_back(q);
            break;
        }
        default:
            break;  // awaited something else: it only ends when stopped
    }
}

[[gnu::always_inline]] inline void Scheduler::Resume(uint32_t slot) {
    Entry& before = entries_[slot];
    Routine::Handle h = before.handle;
    detail::RoutineMail& m = detail::routineMail;
    if (before.kind == WaitKind::Realtime)
        m.elapsed = static_cast<float>(time_.unscaledTime - before.lastReal);
    else if (before.kind == WaitKind::FixedStep)
        m.elapsed = time_.fixedDeltaTime;
    else
        m.elapsed = static_cast<float>(time_.time - before.lastScaled);
    before.lastScaled = time_.time;
    before.lastReal = time_.unscaledTime;
    before.kind = WaitKind::None;
    before.running = true;
    m.kind = WaitKind::None;
    h.resume();
    // What it now waits for, taken at once: a routine resumed later may leave its own.
    const WaitKind kind = m.kind;
    m.kind = WaitKind::None;
    // The body may have started routines and grown the list; the slot is still this routine's.
    Entry& e = entries_[slot];
    e.running = false;
    if (e.stopped || h.done()) {
        e.stopped = true;
        Finish(slot);
        return;
    }
    File(slot, kind, m);
}

void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    const uint32_t slot = it->second;
    Entry& e = entries_[slot];
    e.stopped = true;
    if (e.running) return;  // ends when it next suspends
    Finish(slot);
}

void Scheduler::Finish(uint32_t slot) {
    // Unlisted before the frame goes: its locals' destructors may stop this very routine again
    // or start others (which may grow the slot list). Its queue items go stale with the slot.
    Entry& e = entries_[slot];
    Routine::Handle h = std::exchange(e.handle, {});
    Unlink(slot);
    auto it = byId_.find(e.id);
    if (it != byId_.end()) {
        byId_.erase(it);
        entries_[slot] = Entry{};  // id 0: the slot's queue items read stale
        owned_[slot] = Owned{};
        freeSlots_.push_back(slot);
    }
    if (h) h.destroy();  // the slot is not touched from here on: the frame's destructors may reuse it
}

void Scheduler::Link(uint32_t slot) {
    Owned& o = owned_[slot];
    if (!o.owner) return;
    o.prev = kNoSlot;
    o.next = o.owner->firstRoutine_;
    if (o.next != kNoSlot) owned_[o.next].prev = slot;
    o.owner->firstRoutine_ = slot;
}

void Scheduler::Unlink(uint32_t slot) {
    Owned& o = owned_[slot];
    if (!o.owner || closing_) return;
    if (o.prev != kNoSlot)
        owned_[o.prev].next = o.next;
    else if (o.owner->firstRoutine_ == slot)
        o.owner->firstRoutine_ = o.next;
    if (o.next != kNoSlot) owned_[o.next].prev = o.prev;
    o.prev = o.next = kNoSlot;
    o.owner = nullptr;  // unlinked once
}

void Scheduler::StopAll(Behaviour* owner) {
    if (!owner) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (!owned_[i].owner && !e.stopped && e.handle) Stop(RoutineHandle{e.id});
        }
        return;
    }
    // Through the owner's own list, from its head each time: ending a routine runs its locals'
    // destructors, which may end or start others.
    for (;;) {
        uint32_t at = owner->firstRoutine_;
        while (at != kNoSlot && entries_[at].stopped) at = owned_[at].next;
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
    uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
        owned_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Entry& e = entries_[slot];
    e = Entry{};
    e.id = nextId_++;
    e.handle = h;
    e.lastScaled = time_.time;
    e.lastReal = time_.unscaledTime;
    owned_[slot] = Owned{owner};
    byId_[e.id] = slot;
    Link(slot);
    RoutineHandle result{e.id};
    Resume(slot);
    return byId_.count(result.id) ? result : RoutineHandle{};
}

bool Scheduler::Due(const Queued& q, WaitKind kind) const {
    if (q.setFrame >= time_.frameCount) return false;
    switch (kind) {
        case WaitKind::Scaled:
            return time_.time + kEps >= q.due;
        case WaitKind::Realtime:
            return time_.unscaledTime + kEps >= q.due;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            return !q.until || (*q.until)();
        default:
            return false;
    }
}

void Scheduler::ResumeFixedStep() {
    const uint64_t steps = ++time_.fixedStepCount;
    if (fixed_.empty()) return;
    // The waiting list is taken whole and a spare one (keeping its capacity) takes the new waits.
    std::vector<Queued> batch;
    batch.swap(fixedSpare_);
    batch.swap(fixed_);
    // Filed in suspension order; resumed in start order, as every pass resumes.
    SortByStart(batch);
    for (const Queued& q : batch) {
        if (!Live(q)) continue;
        if (q.setFrame < steps)  // for a physics-step wait, the step it began in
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
        wheel.Release(bucket);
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
        const WaitKind kind = e->kind;
        if (Due(q, kind)) {
            // A condition is game code: it may have stopped this very routine.
            if (kind != WaitKind::Until || Live(q)) Resume(q.slot);
        } else if (kind == WaitKind::NextFrame || kind == WaitKind::Until) {
            polled_.push_back(q);  // not yet: back in its queue under the same wait
        } else {
            (kind == WaitKind::Realtime ? realtime_ : scaled_).File(q);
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
