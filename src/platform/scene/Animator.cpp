/*
 * Adds up frame time and poses the clip at the fraction reached.
 */
#include "platform/scene/Animator.h"

#include "platform/Engine.h"

namespace Driftwood {

void Animator::Update() {
    _time += Time().DeltaTime;
    // After 2.25 lengths a looping clip is posed at 0.25, any other at 1.
    _clip.Pose(_clip.Loop ? std::fmod(NormalizedTime(), 1.0f) : Clamp01(NormalizedTime()));
}

void Animator::OnEnable() {
    _time = 0;
    // Posed at once, so that the old pose does not show until the next Update.
    _clip.Pose(0);
}

} // namespace Driftwood
