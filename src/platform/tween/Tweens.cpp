/*
 * Builds tweens from small closures and hands them to the engine's runner. Each kind supplies a
 * begin function, which captures the start state when it runs and returns the function that
 * applies a progress `t`. To, AxisTo and By cover plain properties: a whole value, one axis, or an
 * added change. The closures hold nodes and graphics by reference, so these must outlive the
 * calls.
 */
#include "platform/tween/Tweens.h"

#include "platform/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/tween/Playable.h"
#include "platform/tween/TweenRunner.h"

namespace Driftwood::Tweens {
namespace {

using Apply = Detail::ValueTween::Apply;

Tween Start(Node& node, float duration, std::function<Apply()> begin) {
    return Engine::Current().Tweens().Start(std::make_shared<Detail::ValueTween>(node, duration, std::move(begin)));
}

// The node is what the tween is registered on, while the values are read from and written to
// `object`, which may be a component instead.
template <class TObject, class T>
Tween To(Node& node, TObject& object, T (TObject::*get)() const, void (TObject::*set)(T), T to, float duration) {
    return Start(node, duration, [&object, get, set, to]() -> Apply {
        // `from` is read when the begin function runs, so changes made to the object between
        // building the tween and that moment count.
        return [&object, set, from = (object.*get)(), to](float t) { (object.*set)(Lerp(from, to, t)); };
    });
}

using Getter = Vec2 (Node::*)() const;
using Setter = void (Node::*)(Vec2);

Tween AxisTo(Node& node, Getter get, Setter set, float Vec2::* axis, float to, float duration) {
    return Start(node, duration, [=, &node]() -> Apply {
        return [=, &node, from = (node.*get)().*axis](float t) {
            // The whole value is read again at every step and one axis replaced, so tweens of x
            // and y can run on the same node without undoing each other.
            Vec2 value = (node.*get)();
            value.*axis = Lerp(from, to, t);
            (node.*set)(value);
        };
    });
}

Tween By(Node& node, Getter get, Setter set, Vec2 change, float duration) {
    return Start(node, duration, [=, &node]() -> Apply {
        // `done` remembers the progress already applied, and a step adds just the difference. For
        // a change of 10, going from t = 0.25 to 0.6 adds 3.5, and going back takes 3.5 away.
        return [=, &node, done = 0.0f](float t) mutable {
            (node.*set)((node.*get)() + change * (t - std::exchange(done, t)));
        };
    });
}

// Turns the points into a Catmull-Rom curve, written as a Hermite blend. It passes through all
// given points and returns (points - 1) * resolution + 1 of them: 3 points at resolution 10 give
// 21. The input must not be empty.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points, int resolution) {
    const int last = static_cast<int>(points.size()) - 1;
    // Clamping makes an end point its own missing neighbour, so the slope there is half of the one
    // leg it touches.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    std::vector<Vec2> curve{points.front()};
    for (int leg = 0; leg < last; ++leg) {
        const Vec2 leaving = (at(leg + 1) - at(leg - 1)) / 2;
        const Vec2 arriving = (at(leg + 2) - at(leg)) / 2;
        for (int piece = 1; piece <= resolution; ++piece) {
            const float u = static_cast<float>(piece) / static_cast<float>(resolution);
            // The bend is zero at both ends of a leg, which keeps the curve on the points. Halfway
            // it is an eighth of `leaving` minus `arriving`.
            const Vec2 bend = (leaving * (1 - u) - arriving * u) * (u * (1 - u));
            curve.push_back(Lerp(at(leg), at(leg + 1), u * u * (3 - 2 * u)) + bend);
        }
    }
    return curve;
}

} // namespace

Tween Move(Node& node, Vec2 to, float duration) {
    return To(node, node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween MoveBy(Node& node, Vec2 offset, float duration) {
    return By(node, &Node::Position, &Node::SetPosition, offset, duration);
}

Tween LocalMove(Node& node, Vec2 to, float duration) {
    return To(node, node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

// The offset goes onto the anchored position, not onto the local position that LocalMove writes.
Tween LocalMoveBy(Node& node, Vec2 offset, float duration) {
    return By(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, offset, duration);
}

Tween AnchoredMove(Node& node, Vec2 to, float duration) {
    return To(node, node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}

Tween AnchoredMoveX(Node& node, float to, float duration) {
    return AxisTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, duration);
}

Tween AnchoredMoveY(Node& node, float to, float duration) {
    return AxisTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, duration);
}

Tween AnchoredJump(Node& node, Vec2 to, float power, float duration) {
    return Start(node, duration, [=, &node]() -> Apply {
        return [=, &node, from = node.AnchoredPosition()](float t) {
            // The factor 4t(1 - t) is 0 at both ends and 1 in the middle. With a power of 100 the
            // node is 75 above the line at t = 0.25 and 100 at t = 0.5.
            node.SetAnchoredPosition(Lerp(from, to, t) + Vec2{0, power * 4 * t * (1 - t)});
        };
    });
}

Tween Path(Node& node, std::vector<Vec2> points, float duration, PathType type, PathMode mode, int resolution) {
    return Start(node, duration, [=, &node]() mutable -> Apply {
        // The start point joins the list before smoothing, so the first leg is curved as well.
        points.insert(points.begin(), node.Position());
        if (type == PathType::Smooth) points = Smoothed(points, resolution);
        // Progress is a share of the total length, not of the number of legs, so long legs take
        // longer than short ones.
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
        return [=, &node](float t) {
            float left = t * length;
            size_t leg = 1;
            // Uses up whole legs until the rest lies within one. With legs of 3 and 5 and t = 0.5,
            // `left` starts at 4 and ends as 1 on the second leg. The last leg is never passed, so
            // a `t` above 1 carries on along its heading.
            for (; leg + 1 < points.size() && left > (points[leg] - points[leg - 1]).Length(); ++leg)
                left -= (points[leg] - points[leg - 1]).Length();
            const Vec2 heading = (points[leg] - points[leg - 1]).Normalized();
            node.SetPosition(points[leg - 1] + heading * left);
            if (mode == PathMode::FaceForward) node.SetRotation(heading.Degrees());
        };
    });
}

Tween Scale(Node& node, Vec2 to, float duration) {
    // Naming the types fixes the signatures that the member pointers must match, where deduction
    // could be ambiguous.
    return To<Node, Vec2>(node, node, &Node::Scale, &Node::SetScale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec2::All(to), duration);
}

Tween ScaleY(Node& node, float to, float duration) {
    return AxisTo(node, &Node::Scale, &Node::SetScale, &Vec2::y, to, duration);
}

Tween ScaleBy(Node& node, Vec2 change, float duration) {
    return By(node, &Node::Scale, &Node::SetScale, change, duration);
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    // A whole number of half waves brings the sine back to zero at t = 1. A vibrato of 10 over 0.5
    // seconds gives 5; the minimum of 1 keeps the division below away from zero.
    const float swings = std::max(1.0f, std::round(static_cast<float>(vibrato) * duration));
    const auto begin = [=, &node]() -> Apply {
        return [=, &node, from = node.Scale()](float t) {
            // The fade is held at 1 up to the first peak, so the first swell reaches the full
            // punch, then falls to 0 at the end. With 5 swings that peak is at t = 0.1, where 0.9
            // / 0.9 is 1.
            const float wave = std::sin(KPi * swings * t) * Clamp01((1 - t) / (1 - 0.5f / swings));
            node.SetScale(from + punch * (wave < 0 ? wave * elasticity : wave));
        };
    };
    // Linear easing keeps the swings evenly spaced, since the closure shapes the motion itself.
    return Start(node, duration, begin).SetEase(Ease::Linear);
}

Tween Rotate(Node& node, float degrees, float duration, RotateMode mode) {
    return Start(node, duration, [=, &node]() -> Apply {
        const float from = node.Rotation();
        float turn = mode == RotateMode::Add ? degrees : degrees - from;
        // Brings the turn into -180 to 180. From 350 to 10 the plain difference is -340, which
        // becomes 20; Direct would keep the -340.
        if (mode == RotateMode::Shortest) turn = std::remainder(turn, 360.0f);
        return [=, &node](float t) { node.SetRotation(from + turn * t); };
    });
}

Tween Fade(Node& group, float alpha, float duration) {
    return To(group, group, &Node::Alpha, &Node::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    return To(graphic.Transform(), graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Graphic& graphic, Color to, float duration) {
    return To(graphic.Transform(), graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Value(Node& target, float from, float to, float duration, std::function<void(float)> set) {
    // `set` is copied into the closures, so the caller's function need not live on, though
    // whatever it refers to must.
    return Start(target, duration, [=]() -> Apply { return [=](float t) { set(Lerp(from, to, t)); }; });
}

void KillAll(const Node& target) {
    Engine::Current().Tweens().KillAllOn(target);
}

} // namespace Driftwood::Tweens
