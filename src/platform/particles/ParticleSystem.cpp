/*
 * Simulates and draws the particles of a node. Play begins each system in the subtree, and a Clock
 * on the same node then advances its system every late update: particles move and expire, and new
 * ones are emitted while emission lasts. Draw works out size and opacity from age alone. When
 * nothing in the subtree is alive any more, OnStopped is published once and the system idles until
 * the next Begin.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/render/DrawList.h"

namespace Driftwood {
namespace {

// Visits the node first, then its descendants; a node without a system doesn't end the descent.
template <class TAction>
void ForEachSystem(const Node& node, const TAction& action) {
    if (auto* system = node.Get<ParticleSystem>()) action(*system);
    for (const auto& child : node.Children()) ForEachSystem(*child, action);
}

// A length of zero gives full strength at once and avoids dividing by zero.
float Ramp(float value, float length) {
    return length > 0 ? Clamp01(value / length) : 1;
}

} // namespace

class ParticleSystem::Clock final : public Behaviour {
public:
    Clock(Node& node, ParticleSystem& system) : Behaviour(node), _system(system) {}

    void LateUpdate() override { _system.Update(); }

private:
    ParticleSystem& _system;
};

ParticleSystem::ParticleSystem(Node& node, ParticleSettings settings) : Graphic(node), _settings(std::move(settings)) {
    if (_settings.Additive) SetMaterial(SharedMaterials().Additive);
    // Room for the burst plus what the rate adds within the longest lifetime: burst 10, rate 20
    // and 1.5 seconds reserve 42.
    _particles.reserve(_settings.Burst + static_cast<size_t>(_settings.Rate * _settings.Lifetime.Max) + 2);
    node.Add<Clock>(*this);
}

void ParticleSystem::Play() {
    ForEachSystem(Transform(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Transform(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::StopAndClear() {
    ForEachSystem(Transform(), [](ParticleSystem& system) { system.OnDisable(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    ForEachSystem(Transform(), [&alive](const ParticleSystem& system) {
        // A hidden system doesn't count, so it can't hold back the OnStopped of one above it.
        alive = alive || (system.Visible() && (system._emitting || !system._particles.empty()));
    });
    return alive;
}

void ParticleSystem::OnEnable() {
    if (_settings.PlayOnEnable) Begin();
}

// _played stays set, so a later Update can still publish the stop.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    _played = true;
    // Living particles are kept on a restart; only the clock and the owed fraction begin anew.
    if (std::exchange(_emitting, true) && _settings.Loop) return;
    _time = _owed = 0;
    Emit(_settings.Burst);
    constexpr int KPrewarmSteps = 30;
    // Covers the longest lifetime in 30 steps: with 3 seconds, each step is 0.1.
    if (_settings.Prewarm)
        for (int step = 0; step < KPrewarmSteps; ++step) Simulate(_settings.Lifetime.Max / KPrewarmSteps);
}

void ParticleSystem::Update() {
    if (!_played) return;
    Simulate((_unscaled ? Time().UnscaledDeltaTime : Time().DeltaTime) * _speed);
    if (_emitting || !_particles.empty() || IsAlive()) return;
    // Cleared before publishing, so that a subscriber may call Play again without its new run
    // being forgotten.
    _played = false;
    _onStopped.Publish();
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay loses the same share of speed however the time is cut into frames.
    const float keptSpeed = std::exp(-_settings.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * keptSpeed + _settings.Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    // Expired particles go before new ones are emitted, so those start at age 0 and first move in
    // the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!_emitting) return;

    _owed += _settings.Rate * seconds;
    // Only whole particles are emitted and the fraction carries over: at 0.32 a frame, the fourth
    // frame reaches 1.28, emits one and keeps 0.28.
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
    _time += seconds;
    // Without a loop, a duration of 0 ends emission in the first step, after the burst from Begin.
    _emitting = _settings.Loop || _time < _settings.Duration;
}

void ParticleSystem::Emit(int count) {
    if (count == 0) return;
    RandomSource& random = Engine::Current().EffectsRandom();
    const auto draw = [&random](FloatRange range) { return random.Range(range.Min, range.Max); };
    const ParticleSettings& s = _settings;
    const Affine home = s.WorldSpace ? Transform().LocalToWorld() : Affine{};
    for (int i = 0; i < count; ++i) {
        // One heading serves both the radius offset and the velocity, so particles fly straight
        // outwards.
        const Vec2 heading = Vec2::Direction(draw(s.Direction));
        const Vec2 start = s.Area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
        const Color tint = s.Colors.empty() ? Color{} : s.Colors[random.Range(0, static_cast<int>(s.Colors.size()))];
        _particles.push_back({home, start + heading * draw(s.Radius), heading * draw(s.Speed), s.StartColor * tint,
                              draw(s.Size), draw(s.Rotation), draw(s.Spin), draw(s.Lifetime), 0});
    }
}

void ParticleSystem::Draw(DrawList& list, const Projection& projection) {
    const ParticleSettings& s = _settings;
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        // The easing is fast at first: at half of its life, a particle has made 0.75 of the change
        // in scale.
        const float size = particle.Size * Lerp(s.StartScale, s.EndScale, life * (2 - life));
        // With a FadeOut of 0.3, a particle at 0.85 of its life has 0.15 / 0.3, half its opacity.
        const float opacity = Ramp(life, s.FadeIn) * Ramp(1 - life, s.FadeOut) * projection.Alpha;
        const Affine space = s.WorldSpace ? projection.WorldToScreen * particle.Home : projection.LocalToScreen;
        // Dividing by the width makes the patch one unit wide, so a 200 by 100 picture gives 1 by
        // 0.5 and the size sets the width.
        const Rect area = Rect::Around({}, s.Picture->Size / s.Picture->Size.x);
        list.AddPatch({s.Picture, space * Affine::From(particle.Position, particle.Rotation, Vec2::All(size)), area,
                       (particle.Tint * GetColor()).Faded(opacity), GetMaterial()},
                      area);
    }
}

ParticleSystem& AddParticles(Node& parent, ParticleSettings settings, Vec2 position) {
    return parent.AddChild(Place::Center(position)).Add<ParticleSystem>(std::move(settings));
}

} // namespace Driftwood
