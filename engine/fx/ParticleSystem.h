#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/render/Renderer.h"

namespace eng {

// A number of particles emitted at a moment of each cycle.
struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 1;
};

// How a particle picks its frame of the sprite sheet.
enum class SheetMode {
    RandomFrame,   // one frame per particle, drawn at birth
    OverLifetime,  // frames in order over the particle's life (sheetCycles times)
};

enum class SimulationSpace {
    Local,  // particles live in the object's space: they move, turn and scale with it
    World,  // particles are left behind where they were born; size and speed take the scale at birth
};

// What a ParticleSystem emits. Ranges are uniform [min, max]. Units are world units (local units
// in Local space), seconds and degrees; direction 90 is up.
struct ParticleSettings {
    float duration = 1.0f;
    bool looping = true;
    bool playOnEnable = true;
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;
    float sizeMin = 0.2f, sizeMax = 0.2f;
    float rotationMin = 0.0f, rotationMax = 0.0f;                // degrees at birth
    float angularVelocityMin = 0.0f, angularVelocityMax = 0.0f;  // degrees per second
    float direction = 90.0f;
    float spread = 360.0f;     // full angle of the cone around direction
    float shapeRadius = 0.0f;  // births spread over a disc of this radius
    Vec2 gravity{0.0f, 0.0f};  // units per second squared
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // The frames of a sprite sheet (N x M frames, listed row by row); empty: a plain quad.
    std::vector<Sprite> sheet;
    SheetMode sheetMode = SheetMode::RandomFrame;
    int sheetCycles = 1;
    SimulationSpace space = SimulationSpace::Local;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    int frame = 0;
};

// Emits and draws particles: one DrawItem per live particle at the renderer's sorting layer and
// order. The ParticleSystemService advances it after LateUpdate with scaled time, so the time scale
// 0 freezes it. Each system has a generator of its own, seeded from the object's creation serial
// (or SetSeed), and reseeded at every start, so headless runs repeat exactly.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;
    // Fires once when emission has ended (Stop, or the end of a non-looping run) and the last
    // particle has died. Runs inside the service's step. Listeners belong to their owner (Signal).
    Signal<> onStopped;

    // Starts from time 0 when stopped; resumes when paused; nothing when already playing.
    void Play();
    // Stops emitting; live particles finish their lives unless clear is set.
    void Stop(bool clear = false);
    // Freezes emission and every particle until Play.
    void Pause();
    void Clear() { particles_.clear(); }
    // Clear, back to time 0, play.
    void Restart();
    // Emits count particles now (also while stopped).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Emitting or with live particles.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    void SetSeed(uint32_t seed);

    // Advances dt seconds. Called by the service; tests may call it directly.
    void Simulate(float dt);

    void CollectDraws(DrawList& list, int layer, int order) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ParticleSystemService;
    enum class State { Stopped, Playing, Paused };
    void Begin();
    void EmitOne();
    void EmitSpan(double from, double to);
    uint32_t SeedForRun();

    std::vector<Particle> particles_;
    Random random_;
    State state_ = State::Stopped;
    State beforePause_ = State::Stopped;
    bool emitting_ = false;
    bool announced_ = true;  // the stopped event of the current run has fired (or none is due)
    bool pendingPlay_ = false;
    double time_ = 0.0;  // double: thousands of small frames must add up exactly enough for the rate
    double emitCarry_ = 0.0;
    bool hasSeed_ = false;
    uint32_t seed_ = 0;
    uint32_t runs_ = 0;
};

}  // namespace eng
