/*
 * Runs a particle emitter: it spawns particles from the settings, ages and moves them, and turns
 * the living ones into draw items. Enabling registers it with the service and only requests a
 * start; Play or Restart begins a run, Simulate advances it, and CollectDraws reads the result
 * without changing it. Stopping ends emission, but particles already born live on, and onStopped
 * fires from Simulate once the last is gone.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/ParticleSystemService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
constexpr float kDegToRad = 0.01745329252f;

// Rotation by degrees and uniform scale, then translation.
Affine2 ParticleMatrix(Vec2 pos, float degrees, float size) {
    float c = std::cos(degrees * kDegToRad) * size, s = std::sin(degrees * kDegToRad) * size;
    return Affine2{c, s, -s, c, pos.x, pos.y};
}

// Extrapolates outside 0..1, so CollectDraws clamps t first.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    world().Service<ParticleSystemService>().Add(this);
    pendingPlay_ = true;  // settings.playOnEnable is read at the frame's step
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (auto* svc = world().FindService<ParticleSystemService>()) svc->Remove(this);
    // A pooled copy comes back fresh: nothing left over from its last life.
    pendingPlay_ = false;
    particles_.clear();
    state_ = State::Stopped;
    emitting_ = false;
    // Counts the cut-off run as reported, so onStopped does not fire for it later.
    announced_ = true;
}

void ParticleSystem::OnDestroy() {
    if (auto* svc = world().FindService<ParticleSystemService>()) svc->Remove(this);
}

void ParticleSystem::SetSeed(uint32_t seed) {
    hasSeed_ = true;
    seed_ = seed;
    // Takes effect at once; Begin also reseeds from seed_, so each later run repeats the same
    // sequence.
    random_.InitState(seed);
}

uint32_t ParticleSystem::SeedForRun() {
    if (hasSeed_) return seed_;
    // Copies made in the same order get the same seeds in every run, yet differ from each other.
    uint64_t s = gameObject()->serial() * 0x9E3779B97F4A7C15ull + runs_ * 0xBF58476D1CE4E5B9ull;
    // Folds the high bits into the low ones, since the cast keeps just the lower 32.
    return static_cast<uint32_t>(s ^ (s >> 31));
}

void ParticleSystem::Begin() {
    // Must come before runs_ moves on, as the seed depends on it when none was set.
    random_.InitState(SeedForRun());
    ++runs_;
    time_ = 0.0;
    emitCarry_ = 0.0;
    emitting_ = true;
    announced_ = false;
    state_ = State::Playing;
}

void ParticleSystem::Play() {
    pendingPlay_ = false;
    if (state_ == State::Paused) {
        // Resuming skips Begin, so time, carry and random sequence go on where they were. From
        // Stopped a new run starts, and particles still alive from the last one are kept.
        state_ = beforePause_;
        return;
    }
    if (state_ == State::Stopped) Begin();
}

void ParticleSystem::Stop(bool clear) {
    pendingPlay_ = false;
    emitting_ = false;
    if (state_ != State::Stopped) state_ = State::Stopped;
    // Without clear the particles finish their lives. Even with it, onStopped waits for the next
    // Simulate that has a positive dt.
    if (clear) particles_.clear();
}

void ParticleSystem::Pause() {
    // A second Pause must not save Paused as the state to return to, or Play could not resume.
    if (state_ == State::Paused) return;
    beforePause_ = state_;
    state_ = State::Paused;
}

void ParticleSystem::Restart() {
    particles_.clear();
    state_ = State::Stopped;
    Begin();
}

void ParticleSystem::Emit(int count) {
    // Works in any state, even paused or stopped, up to maxParticles.
    for (int i = 0; i < count; ++i) EmitOne();
    if (count > 0 && state_ != State::Playing) announced_ = false;  // report when these die
}

void ParticleSystem::EmitOne() {
    // Births over the limit are dropped, not postponed: EmitSpan has already taken them off the
    // carry.
    if (static_cast<int>(particles_.size()) >= settings.maxParticles) return;
    const ParticleSettings& s = settings;
    Particle p;
    // Direction 90 with spread 30 gives angles from 75 to 105. The order of the random draws from
    // here on decides what a given seed produces, so moving one changes seeded effects.
    float angle = (s.direction + random_.Range(-0.5f, 0.5f) * s.spread) * kDegToRad;
    Vec2 dir{std::cos(angle), std::sin(angle)};
    float speed = random_.Range(s.speedMin, s.speedMax);
    // The lower bound keeps the division by lifetime in CollectDraws valid.
    p.lifetime = std::max(0.0001f, random_.Range(s.lifetimeMin, s.lifetimeMax));
    p.size = random_.Range(s.sizeMin, s.sizeMax);
    p.rotation = random_.Range(s.rotationMin, s.rotationMax);
    p.angularVelocity = random_.Range(s.angularVelocityMin, s.angularVelocityMax);
    if (s.shapeRadius > 0) {
        float a = random_.Range(0.0f, 360.0f) * kDegToRad;
        // The square root spreads births evenly over the disc's area: a draw of 0.25 gives half
        // the radius, which encloses a quarter of the area. A plain factor would crowd the centre.
        float r = s.shapeRadius * std::sqrt(random_.Value());
        p.position = {std::cos(a) * r, std::sin(a) * r};
    }
    if (!s.sheet.empty()) p.frame = random_.Range(0, static_cast<int>(s.sheet.size()));
    p.velocity = dir * speed;
    if (s.space == SimulationSpace::World) {
        // Born in the object's frame, then left in the world.
        Affine2 m = transform()->localToWorld();
        p.position = m.Apply(p.position);
        p.velocity = m.ApplyVector(p.velocity);
        // The root of the determinant is the mean scale: an object scaled 2 by 8 gives 16, so size
        // grows by 4.
        p.size *= std::sqrt(std::abs(m.Determinant()));
        p.rotation += transform()->rotation();
    }
    particles_.push_back(p);
}

// The half-open span lets adjoining spans meet without firing a burst twice.
void ParticleSystem::EmitSpan(double from, double to) {
    // Bursts due in [from, to), then the rate's share of the span.
    for (const auto& b : settings.bursts)
        if (static_cast<double>(b.time) >= from && static_cast<double>(b.time) < to)
            for (int i = 0; i < b.count; ++i) EmitOne();
    // Carries fractions between steps: at rate 10 and 0.016 s, each step adds 0.16, so the seventh
    // reaches 1.12, emits one and keeps 0.12.
    emitCarry_ += static_cast<double>(settings.emissionRate) * (to - from);
    // The small bias lets a sum like 0.99995 count as one despite rounding; the carry may then dip
    // just below zero.
    int n = static_cast<int>(std::floor(emitCarry_ + 1e-4));
    emitCarry_ -= n;
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (state_ == State::Paused || dt <= 0.0f) return;
    // Age and move the living first: newborns start this frame at their birth place.
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so this step's move already includes gravity.
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Done before emission, so the dead free their places under maxParticles for this step's
    // births.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (state_ == State::Playing && emitting_) {
        // A zero duration would keep the wrap loop below from ever ending.
        const double duration = std::max(0.0001f, settings.duration);
        double from = time_, to = time_ + dt;
        // One step may cross several cycle ends. With duration 1, time 0.9 and dt 0.3, it emits
        // for 0.9 to 1, wraps, then emits for 0 to 0.2.
        while (to >= duration) {
            EmitSpan(from, duration);
            if (!settings.looping) {
                emitting_ = false;
                time_ = duration;
                break;
            }
            to -= duration;
            from = 0.0f;
        }
        if (emitting_) {
            EmitSpan(from, to);
            time_ = to;
        }
        if (!emitting_) state_ = State::Stopped;
    }

    if (!announced_ && state_ == State::Stopped && particles_.empty()) {
        // Set before firing, because a listener may start a new run, whose Begin clears the flag
        // again.
        announced_ = true;
        onStopped.Fire();
    }
}

void ParticleSystem::CollectDraws(DrawList& list, int layer, int order) const {
    if (particles_.empty()) return;
    const DrawItem base = BaseItem(layer, order);  // once: the matrix walk is the costly part
    const Affine2 local = base.matrix;
    const bool inLocal = settings.space == SimulationSpace::Local;
    int sub = 0;
    for (const auto& p : particles_) {
        DrawItem item = base;
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        item.color = item.color * Lerp(settings.startColor, settings.endColor, t);
        Affine2 m = ParticleMatrix(p.position, p.rotation, p.size);
        // World-space particles were already transformed at birth; applying the object's matrix
        // again would move them twice.
        item.matrix = inLocal ? local * m : m;
        if (!settings.sheet.empty()) {
            int n = static_cast<int>(settings.sheet.size());
            int frame = p.frame;
            // With 4 sprites and 2 cycles, t = 0.5 gives 4 % 4 = 0. Capping t at 0.9999 makes the
            // end show sprite 3 instead of wrapping to 0.
            if (settings.sheetMode == SheetMode::OverLifetime)
                frame = static_cast<int>(std::min(t, 0.9999f) *
                                         static_cast<float>(n * std::max(1, settings.sheetCycles))) %
                        n;
            item.sprite = settings.sheet[static_cast<size_t>(frame)];
        }
        // Follows list order, which runs from oldest to newest because removal keeps the order and
        // births go at the end.
        item.subIndex = sub++;
        list.Add(std::move(item));
    }
}

}  // namespace eng
