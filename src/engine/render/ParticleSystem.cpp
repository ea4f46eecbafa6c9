/*
 * Runs a particle emitter from spawning to drawing. Update hands a time step to Simulate, which
 * moves and ages the living particles, drops the expired ones and then emits new ones through the
 * private Emit; Draw later turns what is left into device quads. Play, Stop and Restart only set
 * state that Simulate acts on, apart from clearing particles. All randomness comes from one
 * generator per emitter, seeded in Awake, so the order in which Emit and ShapeOffset draw numbers
 * decides the pattern a seed gives.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/time/Time.hpp"

namespace engine {
namespace {

// A white dot whose alpha falls off toward its rim.
const Texture* DotTexture() {
    // Built on the first call and shared by all emitters from then on.
    static std::shared_ptr<Texture> dot = [] {
        constexpr int n = 32;
        auto t = Texture::Create(n, n);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float a = Mathf::Clamp01(1.0f - d);
                // Smoothstep of the distance to the rim: flat at the centre and at the edge, so no
                // ring shows. Halfway out a is 0.5 and the alpha 0.5; the corners lie beyond
                // distance 1 and clamp to 0.
                t->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
        }
        t->name = "particle dot";
        return t;
    }();
    return dot.get();
}

}  // namespace

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::white();
    if (t <= keys.front().time) return keys.front().color;
    // Finds the first key at or after t and blends from the one before it. With keys at 0.2 and
    // 0.6, t = 0.3 gives f = 0.25. Two keys at the same time make a hard step: the earlier colour
    // up to that time, the later one after it.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return Color::Lerp(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

float ParticleSystem::NextFloat() {
    // xorshift32: small, fast, and private to this emitter.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits over 2^24: a float holds each such value exactly, so rounding can never
    // produce 1.
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Awake() {
    // A zero state would stay zero through every shift and xor, so seed 0 becomes 1.
    rng_ = randomSeed ? randomSeed : 1;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Playing again while already playing keeps the cycle time and the emission remainder.
    if (!playing_) {
        cycleTime_ = 0;
        emitAccumulator_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        Emit();
}

void ParticleSystem::Restart() {
    Clear();
    // Makes Play see a stopped system, so that it resets the cycle. The generator is not reseeded,
    // so a reused emitter continues its random sequence.
    playing_ = false;
    Play();
}

void ParticleSystem::OnEnable() {
    if (!enabledOnce_) {
        enabledOnce_ = true;
        return;
    }
    if (playOnAwake) Restart();
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Emit() {
    // At the limit the particle is dropped, not postponed, and no random numbers are used.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Affine& m = transform().localToWorld();
    Particle p;
    // Maps [0, 1) to either side of zero: with a spread of 25, a draw of 0.75 gives 12.5 degrees,
    // turned from +y toward -x.
    const float angle = (NextFloat() * 2 - 1) * spreadAngle * Mathf::Deg2Rad;
    const Vector3 localDir{-std::sin(angle), std::cos(angle), 0};
    // Normalising takes the object's scale out, so the speed is startSpeed whatever the scale.
    Vector3 dir = m.MultiplyVector(localDir).Normalized();
    if (dir.SqrMagnitude() == 0) dir = {0, 1, 0};
    p.position = transform().position() + ShapeOffset();
    p.velocity = dir * startSpeed;
    // Keeps the division by lifetime in Draw away from zero.
    p.lifetime = std::max(1e-3f, startLifetime);
    if (particleShape == ParticleShape::Flake) p.phase = NextFloat();
    particles_.push_back(p);
}

Vector3 ParticleSystem::ShapeOffset() {
    if (shape == EmitterShape::Box) {
        const float x = (NextFloat() - 0.5f) * boxSize.x;
        const float y = (NextFloat() - 0.5f) * boxSize.y;
        return {x, y, 0};
    }
    if (shapeRadius <= 0) return {};
    // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
    // radius, and the inner half-radius disc holds a quarter of the area.
    const float r = shapeRadius * std::sqrt(NextFloat()), a = NextFloat() * 2 * Mathf::PI;
    return {r * std::cos(a), r * std::sin(a), 0};
}

float ParticleSystem::SwayOffset(const Particle& p) const {
    if (swayAmplitude == 0) return 0;
    // Age times frequency plus phase counts in cycles. With amplitude 0.5, frequency 1 and phase
    // 0, the flake is 0.5 units aside at age 0.25.
    return swayAmplitude * std::sin((p.age * swayFrequency + p.phase) * 2 * Mathf::PI);
}

void ParticleSystem::DrawStreak(const Texture* texture, Rect uv, const Particle& p, Color c,
                                const CameraView& view) {
    // The tail is derived from the present velocity, not from a stored path, so gravity lengthens
    // a falling streak.
    const Vector3 tail = p.position - p.velocity * streakSeconds;
    const float hx = view.ToTargetX(p.position.x), hy = view.ToTargetY(p.position.y);
    const float tx = view.ToTargetX(tail.x), ty = view.ToTargetY(tail.y);
    if (!view.Overlaps(std::min(hx, tx) - 1, std::min(hy, ty) - 1, std::max(hx, tx) + 1,
                       std::max(hy, ty) + 1))
        return;
    float dx = tx - hx, dy = ty - hy;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
        dx /= length;
        dy /= length;
    } else {
        dx = 0;
        dy = 1;
    }
    // At least one pixel wide, so a thin streak never vanishes between pixel centres.
    const float half = std::max(0.5f, startSize * view.scale * 0.5f);
    if (std::fabs(tx - hx) < 0.5f) {
        // Straight down or up: a whole-pixel rectangle, which the device copies instead of rasterising.
        const float x0 = std::nearbyint(hx - half), x1 = x0 + std::max(1.0f, std::nearbyint(2 * half));
        const float y0 = std::nearbyint(std::min(hy, ty)),
                    y1 = std::max(y0 + 1, std::nearbyint(std::max(hy, ty)));
        DeviceVertex r[4];
        ToDeviceColor(c, r[0]);
        r[1] = r[2] = r[3] = r[0];
        const float xs[4] = {x0, x1, x1, x0};
        const float ys[4] = {y0, y0, y1, y1};
        const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
        // Device v runs down from the top, engine v up from the bottom: a uv from 0.5 to 1 becomes
        // 0 at the top edge and 0.5 at the bottom.
        const float vs[4] = {1.0f - uv.yMax(), 1.0f - uv.yMax(), 1.0f - uv.yMin(), 1.0f - uv.yMin()};
        for (int i = 0; i < 4; ++i) {
            r[i].x = xs[i];
            r[i].y = ys[i];
            r[i].u = us[i];
            r[i].v = vs[i];
        }
        Graphics::DrawDeviceQuad(texture, r);
        return;
    }
    // The unit direction turned a quarter, scaled to half the width; the corners then go around
    // the quad, as DrawDeviceQuad requires.
    const float nx = -dy * half, ny = dx * half;
    DeviceVertex q[4];
    ToDeviceColor(c, q[0]);
    q[1] = q[2] = q[3] = q[0];
    const float xs[4] = {hx + nx, hx - nx, tx - nx, tx + nx};
    const float ys[4] = {hy + ny, hy - ny, ty - ny, ty + ny};
    const float us[4] = {uv.xMin(), uv.xMax(), uv.xMax(), uv.xMin()};
    const float vs[4] = {1.0f - uv.yMax(), 1.0f - uv.yMax(), 1.0f - uv.yMin(), 1.0f - uv.yMin()};
    for (int i = 0; i < 4; ++i) {
        q[i].x = xs[i];
        q[i].y = ys[i];
        q[i].u = us[i];
        q[i].v = vs[i];
    }
    Graphics::DrawDeviceQuad(texture, q);
}

void ParticleSystem::Simulate(float dt) {
    // Returns before lastOrigin_ is updated, so movement during a pause is carried over in the
    // next real step.
    if (dt <= 0) return;
    // Age and move the living.
    const float g = gravityModifier * 9.81f;
    // In local space the living particles travel with the emitter (its movement since the last step).
    const Vector3 origin = transform().position();
    // The first step has no earlier position to compare with, so nothing is carried.
    const Vector3 carried = simulateInLocalSpace && hasOrigin_ ? origin - lastOrigin_ : Vector3{};
    lastOrigin_ = origin;
    hasOrigin_ = true;
    for (auto& p : particles_) {
        p.position += carried;
        p.age += dt;
        // Velocity changes before position, so this step's gravity already counts in this step's
        // move.
        p.velocity.y -= g * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        float remaining = dt;
        // Splits the step at cycle ends. With duration 5, cycleTime_ 4.9 and dt 0.3, a looping
        // system emits for 0.1, wraps to 0 and emits for 0.2; a non-looping one stops after the
        // 0.1.
        while (remaining > 0 && emitting_) {
            const float left = std::max(0.0f, duration - cycleTime_);
            // With a duration of 0 nothing is left of the cycle, so the whole remainder is taken
            // at once; a step of 0 would loop forever.
            const float step = std::min(remaining, left > 0 ? left : remaining);
            // Carries fractions between steps: at 10 a second and steps of 0.016, each adds 0.16
            // and the seventh emits one particle, leaving 0.12.
            emitAccumulator_ += step * std::max(0.0f, emissionRate);
            while (emitAccumulator_ >= 1.0f) {
                emitAccumulator_ -= 1.0f;
                Emit();
            }
            cycleTime_ += step;
            remaining -= step;
            if (cycleTime_ >= duration) {
                if (loop) {
                    cycleTime_ = 0;
                } else {
                    emitting_ = false;
                    cycleTime_ = duration;
                }
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(const CameraView& view) {
    if (particles_.empty()) return;
    const bool streak = particleShape == ParticleShape::Streak;
    const bool plain = streak || particleShape == ParticleShape::Flake;
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get()
                         : plain                   ? Graphics::WhiteTexture()
                                                   : DotTexture();
    Rect uv{0, 0, 1, 1};
    if (sprite && sprite->texture) uv = sprite->uvRect();
    // Emission appends and removal keeps the order, so newer particles are drawn over older ones.
    for (const auto& p : particles_) {
        const float t = Mathf::Clamp01(p.age / p.lifetime);
        const Color c = startColor * colorOverLifetime.Evaluate(t);
        if (c.a <= 0.0f) continue;
        if (streak) {
            DrawStreak(tex, uv, p, c, view);
            continue;
        }
        // Half the side in pixels: size 0.2, endSizeFactor 0.5, t = 0.5 and scale 100 give 7.5.
        // Streaks branch off earlier and keep startSize for life.
        const float half = startSize * Mathf::LerpUnclamped(1.0f, endSizeFactor, t) * 0.5f * view.scale;
        const float sway = particleShape == ParticleShape::Flake ? SwayOffset(p) : 0.0f;
        const float cx = view.ToTargetX(p.position.x + sway), cy = view.ToTargetY(p.position.y);
        if (!view.Overlaps(cx - half, cy - half, cx + half, cy + half)) continue;
        DeviceVertex q[4];
        ToDeviceColor(c, q[0]);
        q[1] = q[2] = q[3] = q[0];
        // Corners run top-left, top-right, bottom-right, bottom-left, the order DrawDeviceQuad
        // needs to use a rectangle copy.
        q[0].x = cx - half;
        q[0].y = cy - half;
        q[0].u = uv.xMin();
        q[0].v = 1.0f - uv.yMax();
        q[1].x = cx + half;
        q[1].y = cy - half;
        q[1].u = uv.xMax();
        q[1].v = 1.0f - uv.yMax();
        q[2].x = cx + half;
        q[2].y = cy + half;
        q[2].u = uv.xMax();
        q[2].v = 1.0f - uv.yMin();
        q[3].x = cx - half;
        q[3].y = cy + half;
        q[3].u = uv.xMin();
        q[3].v = 1.0f - uv.yMin();
        Graphics::DrawDeviceQuad(tex, q);
    }
}

}  // namespace engine
