#include "engine/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr double kEps = 1e-7;
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    RoutinePromise& p = h.promise();
    promise = &p;
    p.kind = kind;
    p.until = std::move(until);
    // The owner's World, not World::Current(): with several Worlds in one process (LAN tests)
    // the routine's clocks are its own World's.
    const Scheduler* sched = p.scheduler;
    const TimeState* t = sched ? &sched->time() : nullptr;
    p.setFrame = t ? t->frameCount : 0;
    if (kind == WaitKind::Scaled) p.due = (t ? t->time : 0.0) + seconds;
    else if (kind == WaitKind::Realtime) p.due = (t ? t->unscaledTime : 0.0) + seconds;
    else if (kind == WaitKind::FixedStep) p.setFixedStep = sched ? sched->FixedStepCount() : 0;
}

Scheduler::~Scheduler() {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (Entry* e = entries_[i].get(); e && e->handle) Finish(*e);
}

RoutineHandle Scheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = h;
    Entry* e = entry.get();
    h.promise().scheduler = this;
    h.promise().lastResumeScaled = time_.time;
    h.promise().lastResumeReal = time_.unscaledTime;
    entries_.push_back(std::move(entry));
    byId_[e->id] = e;
    RoutineHandle result{e->id};
    Resume(*e);
    return byId_.count(result.id) ? result : RoutineHandle{};
}

void Scheduler::Resume(Entry& e) {
    RoutinePromise& p = e.handle.promise();
    if (p.kind == WaitKind::Realtime) p.elapsed = static_cast<float>(time_.unscaledTime - p.lastResumeReal);
    else if (p.kind == WaitKind::FixedStep) p.elapsed = time_.fixedDeltaTime;
    else p.elapsed = static_cast<float>(time_.time - p.lastResumeScaled);
    p.lastResumeScaled = time_.time;
    p.lastResumeReal = time_.unscaledTime;
    p.kind = WaitKind::None;
    p.until = nullptr;
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.stopped || e.handle.done()) {
        e.stopped = true;
        Finish(e);
    }
}

void Scheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    Entry* e = it->second;
    e->stopped = true;
    if (e->running) return;  // ends when it next suspends
    Finish(*e);
}

void Scheduler::Finish(Entry& e) {
    // Unlisted before the frame goes: its locals' destructors may stop this very routine again
    // or start others (which may rehash byId_).
    Routine::Handle h = std::exchange(e.handle, {});
    byId_.erase(e.id);
    needsCompact_ = true;
    if (h) h.destroy();
}

void Scheduler::StopAll(Behaviour* owner) {
    // Index loop: destroying a routine's frame runs its locals' destructors, which may start
    // routines and grow the list.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (!e || e->owner != owner || e->stopped) continue;
        Stop(RoutineHandle{e->id});
    }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->stopped;
}

bool Scheduler::Due(const RoutinePromise& p) const {
    if (p.setFrame >= time_.frameCount) return false;
    switch (p.kind) {
        case WaitKind::Scaled: return time_.time + kEps >= p.due;
        case WaitKind::Realtime: return time_.unscaledTime + kEps >= p.due;
        case WaitKind::NextFrame: return true;
        case WaitKind::Until: return !p.until || p.until();
        default: return false;
    }
}

void Scheduler::ResumeFixedStep() {
    ++fixedSteps_;
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        if (!e || e->stopped || !e->handle) continue;
        RoutinePromise& p = e->handle.promise();
        if (p.kind == WaitKind::FixedStep && p.setFixedStep < fixedSteps_) Resume(*e);
    }
    Compact();
}

void Scheduler::ResumeFrame() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        if (!e || e->stopped || !e->handle) continue;
        if (Due(e->handle.promise())) Resume(*e);
    }
    Compact();
}

void Scheduler::Compact() {
    if (!needsCompact_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return !e || e->stopped; }),
                   entries_.end());
    needsCompact_ = false;
}

void Scheduler::Invoke(Behaviour* owner, const std::string& name, float delay, float period,
                       std::function<void()> fn) {
    auto c = std::make_unique<DelayedCall>();
    c->owner = owner;
    c->name = name;
    c->due = time_.time + std::max(0.0f, delay);
    c->period = period;
    c->setFrame = time_.frameCount;
    c->fn = std::move(fn);
    calls_.push_back(std::move(c));
}

void Scheduler::CancelInvoke(Behaviour* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c->owner == owner && c->name == name) c->cancelled = true;
}

void Scheduler::CancelInvokes(Behaviour* owner) {
    for (auto& c : calls_)
        if (c->owner == owner) c->cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const std::unique_ptr<DelayedCall>& c) {
        return !c->cancelled && c->owner == owner && c->name == name;
    });
}

bool Scheduler::IsInvoking(const Behaviour* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const std::unique_ptr<DelayedCall>& c) {
        return !c->cancelled && c->owner == owner;
    });
}

void Scheduler::RunInvokes() {
    size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        DelayedCall* c = calls_[i].get();
        if (c->cancelled || c->setFrame >= time_.frameCount || time_.time + kEps < c->due) continue;
        if (c->period >= 0.0f) c->due += std::max(c->period, 0.0001f);
        else c->cancelled = true;
        std::function<void()> fn = c->fn;  // the call may add or cancel calls
        fn();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const std::unique_ptr<DelayedCall>& c) { return c->cancelled; }),
                 calls_.end());
}

}  // namespace eng
