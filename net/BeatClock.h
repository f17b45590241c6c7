#pragma once
#include <algorithm>

namespace net {

// The two timed routines of a LAN peer: a heartbeat each `beat` seconds and a liveness check
// each `check` seconds, both counted from the first call. A long frame runs each once, not once
// per period it missed, and the next one then comes at least half a period later.
// A check that falls due on a call more than a beat after the one before is marked afterGap:
// this peer itself did not run for a while (a long frame such as a level load, the app held in
// the background, or another game of the same process), so what the other peer sent meanwhile
// may not have been read yet. A peer that would find silence then puts the verdict off with
// PostponeCheck instead. `last` is the time of the previous call.
struct BeatDue {
    bool beat = false;
    bool check = false;
    bool afterGap = false;
};
inline BeatDue StepBeats(double now, bool& started, double& last, double& nextBeat, double& nextCheck,
                         double beat, double check) {
    if (!started) {
        started = true;
        last = now;
        nextBeat = now + beat;
        nextCheck = now + check;
    }
    const bool afterGap = now - last > beat;
    last = now;
    BeatDue due;
    if (now >= nextBeat) {
        due.beat = true;
        nextBeat = std::max(nextBeat + beat, now + beat * 0.5);
    }
    if (now >= nextCheck) {
        due.check = true;
        due.afterGap = afterGap;
        nextCheck = std::max(nextCheck + check, now + check * 0.5);
    }
    return due;
}

// The check just due is judged again a quarter beat later, in a frame after the ones that read
// what came in while this peer was not running; what was heard counts on towards it.
inline void PostponeCheck(double now, double& nextCheck, double beat) { nextCheck = now + beat * 0.25; }

}  // namespace net
