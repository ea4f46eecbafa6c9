#pragma once
// A particle emitter and its renderer. While playing it emits `emissionRate` particles a second
// from its object's position (within `shapeRadius`), moving at `startSpeed` in a direction up to
// `spreadAngle` degrees either side of the object's local +y axis. Particles live `startLifetime`
// seconds, fall with `gravityModifier` times 9.81 units/s², take their colour from `startColor`
// times `colorOverLifetime` at their age fraction, and are simulated in world space (moving the
// emitter leaves emitted particles where they are) unless `simulateInLocalSpace` carries them along.
//
// A cycle lasts `duration` seconds; a looping system starts the next cycle at once, a non-looping
// one stops emitting at the end of its cycle and stops playing when its last particle dies.
// Shapes: particles start within `shapeRadius` of the object (Circle) or anywhere in a box of
// `boxSize` centred on it (Box), the box's sides along the world's x and y whatever the object's
// rotation, so a turned emitter slants its particles without tilting the band they start in (rain
// and snow start in a band above the view). A particle is drawn as a square of `startSize` (Dot);
// as a line `startSize` wide along its motion, as long as the way it travels in `streakSeconds`
// (Streak: rain; a streak straight down is a whole-pixel rectangle, the cheapest thing to draw);
// or as a square that sways sideways by up to `swayAmplitude` world units,
// `swayFrequency` times a second, each particle at its own phase (Flake: snow, leaves). The sway is
// in the drawing only: a particle's simulated position stays on its straight path.
//
// Stop() stops emitting (the particles alive finish their lives) and isPlaying() is false from
// then on; Stop(true) also removes them. Emit(n) adds a burst of n particles at once (playing or not,
// within maxParticles). A pooled emitter is reused by activating its object again: a `playOnAwake`
// system then starts afresh (Restart: no particle of its last use left, a new cycle from 0). The simulation
// advances in Update by the game delta (the real delta when `useUnscaledTime`). It draws its own random
// numbers, so particles never change the shared random sequence the game relies on.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

struct ColorGradient {
    struct Key {
        float time;  // 0..1
        Color color;
    };
    std::vector<Key> keys;  // sorted by time; empty = white
    Color Evaluate(float t) const;
};

class ParticleSystem : public Renderer {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.2f;   // world units
    float endSizeFactor = 1;  // size multiplier at the end of life
    Color startColor = Color::white();
    ColorGradient colorOverLifetime;
    float emissionRate = 10;  // per second
    int maxParticles = 1000;
    float gravityModifier = 0;
    float spreadAngle = 25;  // degrees either side of local +y
    float shapeRadius = 0;
    bool useUnscaledTime = false;
    // Particles travel with the emitter as it moves (a rocket's exhaust, a cloud carried along) instead of
    // staying where they were emitted. Only the emitter's movement is followed, not its turning.
    bool simulateInLocalSpace = false;
    enum class EmitterShape { Circle, Box };
    enum class ParticleShape { Dot, Streak, Flake };
    EmitterShape shape = EmitterShape::Circle;
    Vector2 boxSize{0, 0};  // world units, Box only
    ParticleShape particleShape = ParticleShape::Dot;
    float streakSeconds = 0.05f;  // Streak only
    float swayAmplitude = 0;      // Flake only: world units
    float swayFrequency = 0;      // Flake only: cycles a second
    // The picture of one particle; null draws a soft round dot (a plain line for a streak, a plain
    // square for a flake).
    std::shared_ptr<Sprite> sprite;
    std::uint32_t randomSeed = 1;

    void Play();
    void Stop(bool clear = false);
    // A burst: `count` particles now (none for 0 or less).
    void Emit(int count);
    // Clears every particle and plays a new cycle from its start.
    void Restart();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }
    // The simulated world position of living particle `index` (0 to particleCount() - 1).
    Vector3 particlePosition(int index) const {
        return particles_.at(static_cast<std::size_t>(index)).position;
    }
    // Advances the simulation by `seconds` (what Update does each frame).
    void Simulate(float seconds);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Draw(const CameraView& view) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float phase = 0;  // 0..1, a flake's place in its sway
    };
    float NextFloat();  // [0, 1)
    void Emit();
    // Where a new particle starts, relative to the object's position (draws from this emitter's own
    // generator for the Circle and Box shapes).
    Vector3 ShapeOffset();
    // The sideways drawing offset of a flake now.
    float SwayOffset(const Particle& p) const;
    // One particle as a line along its motion.
    void DrawStreak(const Texture* texture, Rect uv, const Particle& p, Color c, const CameraView& view);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float emitAccumulator_ = 0;
    std::uint32_t rng_ = 1;
    // The emitter's position at the last simulation step (local space only).
    Vector3 lastOrigin_;
    bool hasOrigin_ = false;
    // The first enabling follows Awake, which already played.
    bool enabledOnce_ = false;
};

}  // namespace engine
