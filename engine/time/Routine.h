#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

class Behaviour;
class Scheduler;
struct RoutinePromise;

enum class WaitKind { None, Scaled, Realtime, NextFrame, FixedStep, Until };

// A timed routine: a C++20 coroutine that a Behaviour starts and owns. Write routines as member
// functions (or free functions taking their data by value): a lambda coroutine dies with the lambda.
//
//   eng::Routine Rise() {
//       while (y < top) { float dt = co_await eng::Wait(0.02f); y += speed * dt; }
//   }
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

struct RoutinePromise {
    Scheduler* scheduler = nullptr;  // set when started: waits read this World's clocks
    WaitKind kind = WaitKind::None;
    double due = 0.0;           // scaled or real time at which a timed wait is over
    uint64_t setFrame = 0;      // frame in which the wait began (a wait never ends in that frame)
    uint64_t setFixedStep = 0;  // fixed step counter when a FixedStep wait began
    std::function<bool()> until;
    float elapsed = 0.0f;  // time that passed between the last two resumptions
    double lastResumeScaled = 0.0;
    double lastResumeReal = 0.0;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// Awaitable of every wait; co_await yields the time (scaled, or real for WaitRealtime) that passed
// since the routine last resumed.
struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> until;
    RoutinePromise* promise = nullptr;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    float await_resume() const noexcept { return promise ? promise->elapsed : 0.0f; }
};

// Scaled game time: stands while paused. A zero wait still yields to the next frame.
inline WaitAwaiter Wait(float seconds) { return {WaitKind::Scaled, seconds, {}}; }
// Real time: goes on while paused.
inline WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0f, {}}; }
// Resumes right after the next physics step.
inline WaitAwaiter FixedStep() { return {WaitKind::FixedStep, 0.0f, {}}; }
// Checked once per frame, after the frame's Update.
inline WaitAwaiter Until(std::function<bool()> pred) { return {WaitKind::Until, 0.0f, std::move(pred)}; }

// Handle of a started routine; empty when none. Stays harmless after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
