#pragma once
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
    void ResumeFixedStep();   // after each physics step
    void ResumeFrame();       // after Update: timed waits, next-frame and Until waits
    void RunInvokes();        // after the routines
    uint64_t FixedStepCount() const { return fixedSteps_; }
    const TimeState& time() const { return time_; }

private:
    struct Entry {
        uint64_t id = 0;
        Behaviour* owner = nullptr;
        Routine::Handle handle;
        bool running = false;  // inside resume right now
        bool stopped = false;
    };
    struct DelayedCall {
        Behaviour* owner = nullptr;
        std::string name;
        double due = 0.0;
        float period = -1.0f;  // below 0: once
        uint64_t setFrame = 0;
        std::function<void()> fn;
        bool cancelled = false;
    };

    bool Due(const RoutinePromise& p) const;
    void Resume(Entry& e);
    void Finish(Entry& e);  // unlists a stopped or finished routine and frees its frame
    void Compact();

    TimeState& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> byId_;
    std::vector<std::unique_ptr<DelayedCall>> calls_;
    uint64_t nextId_ = 1;
    uint64_t fixedSteps_ = 0;
    bool needsCompact_ = false;
};

}  // namespace eng
