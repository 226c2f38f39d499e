#pragma once

#include "platform/scene/Node.h"

namespace Driftwood {

/// Places its node in a camera's world so that it fills the screen, wherever the camera goes and however it zooms.
///
/// The canvas is as tall as its reference resolution, and as wide as the screen's shape then makes it.
class Canvas : public Component {
public:
    Canvas(Node& node, CameraKind camera, Vec2 referenceResolution);

    CameraKind WorldCamera() const { return _camera; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    Vec2 Size() const;
    Affine LocalToWorld() const;

private:
    CameraKind _camera;
    Vec2 _referenceResolution;
};

/// A part of a canvas that can leave the canvas's place in the drawing order for one of its own.
class NestedCanvas : public Component {
public:
    NestedCanvas(Node& node, Sorting ownSorting) : Component(node), _ownSorting(ownSorting) {}

    void SetOverrideSorting(bool on) { Transform().SetSorting(on ? std::optional{_ownSorting} : std::nullopt); }

private:
    Sorting _ownSorting;
};

} // namespace Driftwood
