#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/Time.h"

namespace eng {

class Behaviour;
class Scheduler;
struct RoutinePromise;

enum class WaitKind : uint8_t { None, Scaled, Realtime, NextFrame, FixedStep, Until };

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

namespace detail {
// What passes between a routine and the scheduler that resumes it, on the resuming thread: the
// scheduler leaves the elapsed time before it resumes a routine, and the routine's wait, as it
// suspends, leaves what it waits for, which the scheduler takes as soon as the resume returns
// (a routine suspends only inside a resume). So the routine's frame holds no scheduler state.
struct RoutineMail {
    WaitKind kind = WaitKind::None;
    float seconds = 0.0f;                          // a timed wait's length
    const std::function<bool()>* until = nullptr;  // an Until wait's condition, in its awaiter
    float elapsed = 0.0f;                          // for the routine being resumed
};
inline constinit thread_local RoutineMail routineMail{};
}  // namespace detail

struct RoutinePromise {
    // Routine frames come from blocks kept by size: frames made one after another sit side by
    // side, and a finished routine's frame is reused by the next of its size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// Awaitable of the clock waits; co_await yields the time (scaled, or real for WaitRealtime)
// that passed since the routine last resumed. The kind is part of the type, so a wait's
// suspension compiles down to the few stores its kind needs.
template <WaitKind K>
struct ClockAwaiter {
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise>) noexcept {
        detail::RoutineMail& m = detail::routineMail;
        m.kind = K;
        m.seconds = seconds;
    }
    float await_resume() const noexcept { return detail::routineMail.elapsed; }
};

// Awaitable of Until: the condition stays in the awaiter, in the routine's frame, while it waits.
struct UntilAwaiter {
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise>) noexcept {
        detail::RoutineMail& m = detail::routineMail;
        m.kind = WaitKind::Until;
        m.until = &until;
    }
    float await_resume() const noexcept { return detail::routineMail.elapsed; }
};

// Scaled game time: stands while paused. A zero wait still yields to the next frame.
inline ClockAwaiter<WaitKind::Scaled> Wait(float seconds) { return {seconds}; }
// Real time: goes on while paused.
inline ClockAwaiter<WaitKind::Realtime> WaitRealtime(float seconds) { return {seconds}; }
inline ClockAwaiter<WaitKind::NextFrame> NextFrame() { return {}; }
// Resumes right after the next physics step.
inline ClockAwaiter<WaitKind::FixedStep> FixedStep() { return {}; }
// Checked once per frame, after the frame's Update.
inline UntilAwaiter Until(std::function<bool()> pred) { return {std::move(pred)}; }

// Handle of a started routine; empty when none. Stays harmless after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
