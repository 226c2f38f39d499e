#pragma once

#include "meta/map/AbstractSagaMapButton.h"
#include "meta/map/SagaMapLayout.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

/// A quest's building, which is first a ruin and then restored.
class QuestAnimation : public AbstractSagaMapButton {
public:
    /// Turns the ruin into the restored building.
    virtual Task<> Play() = 0;
    /// The same at once.
    virtual void SetReached() = 0;
    virtual void SetDecoration(Sprite sprite) = 0;
    virtual void VisibleForPreview(bool isPreviewing) = 0;

protected:
    using AbstractSagaMapButton::AbstractSagaMapButton;
};

class QuestTransitionAnimation final : public QuestAnimation {
public:
    QuestTransitionAnimation(Node& node, Sprite ruin);

    Task<> Play() override;
    void SetReached() override;
    void SetDecoration(Sprite sprite) override { _afterSprite.SetSprite(sprite); }
    void VisibleForPreview(bool isPreviewing) override;

private:
    SpriteRenderer& _beforeSprite;
    SpriteRenderer& _afterSprite;
    ParticleSystem& _appearParticleSystem;
    ParticleSystem& _particleSystems;
};

/// Ties a quest to its building and to the places that go with it.
class QuestPOI final : public Component {
public:
    QuestPOI(Node& node, const SagaMapLayout::PointOfInterest& layout);

    int ID() const { return _layout.Id; }
    /// Where the fog stands while this quest is the current one.
    Vec2 Fog() const { return _layout.Fog; }
    Vec2 CameraFocusBuilding() const { return _layout.CameraFocusBuilding; }
    Driftwood::QuestAnimation& QuestAnimation() const { return _questAnimation; }

private:
    const SagaMapLayout::PointOfInterest& _layout;
    Driftwood::QuestAnimation& _questAnimation;
};

} // namespace Driftwood
