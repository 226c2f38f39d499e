#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class Graphic;

enum class RotateMode {
    /// To the angle, the shorter way round.
    Shortest,
    /// To the angle as a number, however many turns that takes.
    Direct,
    /// By the angle.
    Add,
};

enum class PathType { Straight, Smooth };
enum class PathMode { KeepRotation, FaceForward };

/// The kinds of tween. Durations are seconds. Those named "By" add their change to whatever else moves the node.
namespace Tweens {

/// To a world position, which is followed even if the parent moves.
Tween Move(Node& node, Vec2 to, float duration);
Tween MoveBy(Node& node, Vec2 offset, float duration);
Tween LocalMove(Node& node, Vec2 to, float duration);
Tween LocalMoveBy(Node& node, Vec2 offset, float duration);
Tween AnchoredMove(Node& node, Vec2 to, float duration);
Tween AnchoredMoveX(Node& node, float to, float duration);
Tween AnchoredMoveY(Node& node, float to, float duration);
/// In one arc, `power` above the straight line.
Tween AnchoredJump(Node& node, Vec2 to, float power, float duration);
/// From where the node is through the world points, at an even speed; `resolution` pieces make each leg.
Tween Path(Node& node, std::vector<Vec2> points, float duration, PathType type, PathMode mode, int resolution);

Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
Tween ScaleY(Node& node, float to, float duration);
Tween ScaleBy(Node& node, Vec2 change, float duration);
/// Swells by `punch` and swings back to the start: `vibrato` swings a second, `elasticity` (0 to 1) below the start.
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity);
Tween Rotate(Node& node, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

Tween Fade(Node& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween Tint(Graphic& graphic, Color to, float duration);

/// Any number. `target` is the node whose end must end the calls to `set`.
Tween Value(Node& target, float from, float to, float duration, std::function<void(float)> set);

/// Kills what plays on the node by itself; parts of sequences go on.
void KillAll(const Node& target);

} // namespace Tweens
} // namespace Driftwood
