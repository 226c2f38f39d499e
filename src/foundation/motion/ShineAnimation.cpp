/*
 * Advances one clock by unscaled time and writes two sweep positions from it into the shared
 * materials, so everything that wears the same material shines in step.
 */
#include "foundation/motion/ShineAnimation.h"

#include "platform/Engine.h"

namespace Driftwood {
namespace {

float SweepProgress(double time, double secondsBetweenSweeps) {
    constexpr double KSweepSeconds = 0.8;
    // The clamp makes the streak rest at 1 until the next period: with a period of 2, time 2.4
    // gives 0.5 and time 3 gives 1.
    return Clamp01(static_cast<float>(std::fmod(time, secondsBetweenSweeps) / KSweepSeconds));
}

} // namespace

void ShineAnimation::Update() {
    _time += Time().UnscaledDeltaTime;
    _materials.Shine.ShineLocation = SweepProgress(_time, 2);
    _materials.InfrequentShine.ShineLocation = SweepProgress(_time, 4.5);
}

void ShineAnimation::OnDestroy() {
    _materials.Shine.ShineLocation = _materials.InfrequentShine.ShineLocation = 0;
}

} // namespace Driftwood
