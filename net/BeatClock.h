#pragma once
#include <algorithm>

namespace net {

// The two timed routines of a LAN peer: a heartbeat each `beat` seconds and a liveness check
// each `check` seconds, both counted from the first call. A long frame runs each once, not once
// per period it missed, and the next one then comes at least half a period later.
struct BeatDue {
    bool beat = false;
    bool check = false;
};
inline BeatDue StepBeats(double now, bool& started, double& nextBeat, double& nextCheck, double beat,
                         double check) {
    if (!started) {
        started = true;
        nextBeat = now + beat;
        nextCheck = now + check;
    }
    BeatDue due;
    if (now >= nextBeat) {
        due.beat = true;
        nextBeat = std::max(nextBeat + beat, now + beat * 0.5);
    }
    if (now >= nextCheck) {
        due.check = true;
        nextCheck = std::max(nextCheck + check, now + check * 0.5);
    }
    return due;
}

}  // namespace net
