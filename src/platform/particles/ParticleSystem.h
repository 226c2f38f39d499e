#pragma once

#include "platform/assets/Sprite.h"
#include "platform/reactive/Stream.h"
#include "platform/scene/Graphic.h"

namespace Driftwood {

/// Each particle draws its own value from the range.
struct FloatRange {
    constexpr FloatRange(float value = 0) : Min(value), Max(value) {}
    constexpr FloatRange(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// Lengths are in the node's own units, times in seconds and angles in degrees.
struct ParticleSettings {
    Sprite Picture{};
    Color StartColor{};
    /// If there are any, each particle takes one of these, times the start colour.
    std::vector<Color> Colors{};
    bool Additive = false;

    /// Particles at the start, and then per second for as long as the duration or the loop lasts.
    int Burst = 0;
    float Rate = 0;
    float Duration = 0;
    bool Loop = false;
    /// Starts as if it had been looping for a while.
    bool Prewarm = false;
    bool PlayOnEnable = false;

    /// Particles start anywhere in a box of this size, and this far out in their direction.
    Vec2 Area{};
    FloatRange Radius{};
    FloatRange Direction{0, 360};
    FloatRange Speed{};
    Vec2 Gravity{};
    /// How quickly speed is lost: it falls to a third in 1 / Drag seconds.
    float Drag = 0;
    /// Particles stay behind when the node moves on.
    bool WorldSpace = false;

    FloatRange Lifetime{1};
    /// The picture's width.
    FloatRange Size{1};
    /// The size is multiplied by a factor that eases from one to the other over a particle's life.
    float StartScale = 1;
    float EndScale = 1;
    FloatRange Rotation{};
    FloatRange Spin{};
    /// The shares of a particle's life that it spends fading.
    float FadeIn = 0;
    float FadeOut = 0.3f;
};

/// Play and Stop act on the systems further down the node's subtree too. Hiding the node clears and stops it.
class ParticleSystem : public Graphic {
public:
    ParticleSystem(Node& node, ParticleSettings settings);

    /// Changes apply to the particles that start from now on.
    ParticleSettings& Settings() { return _settings; }
    void SetSimulationSpeed(float speed) { _speed = speed; }
    /// Goes on while the game is paused.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    /// A looping system that is playing just goes on; any other starts again.
    void Play();
    /// Stops emitting; living particles live out their time.
    void Stop();
    void StopAndClear();
    bool IsEmitting() const { return _emitting; }
    /// Emitting or showing particles, here or below.
    bool IsAlive() const;
    /// After a Play(), when IsAlive() turns false.
    const Stream<>& OnStopped() const { return _onStopped; }

    void Draw(DrawList& list, const Projection& projection) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Clock;

    struct Particle {
        /// Where the node was when the particle started.
        Affine Home;
        Vec2 Position;
        Vec2 Velocity;
        Color Tint;
        float Size;
        float Rotation;
        float Spin;
        float Lifetime;
        float Age;
    };

    void Begin();
    void Update();
    void Simulate(float seconds);
    void Emit(int count);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    Subject<> _onStopped;
    float _speed = 1;
    float _time = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _played = false;
    bool _unscaled = false;
};

ParticleSystem& AddParticles(Node& parent, ParticleSettings settings, Vec2 position = {});

} // namespace Driftwood
