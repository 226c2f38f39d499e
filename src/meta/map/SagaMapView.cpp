/*
 * Builds the map's scene from the layout and gives access to its moving parts. The constructor
 * creates a layer for each sorting order it needs, then the chapters with their level nodes, then
 * the quest buildings. Level numbers come from the order in which nodes are created, across all
 * chapters, so the order in the layout decides them. AnimateCharacter is the one animation here, a
 * hop put together from relative moves.
 */
#include "meta/map/SagaMapView.h"

#include "foundation/motion/IdleMotions.h"
#include "platform/di/ContainerContext.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {
namespace {

// Crouch and hop follow each other, 0.14 + 0.55 = 0.69 seconds in all, before the wobble runs out.
constexpr float KCrouchSeconds = 0.14f;
constexpr float KHopSeconds = 0.55f;
constexpr float KHopHeight = 1.4f;
/// The wobble starts this long before a hop's length has passed, counted from the crouch.
constexpr float KLandingOffset = -0.08f;

Node& AddLayer(Node& parent, int order, Vec2 position = {}) {
    Node& layer = parent.AddChild(Place::Center(position));
    layer.SetSortingOrder(order);
    return layer;
}

/// Only the picture bobs, so that its holder can be moved about.
Node& AddBobbing(Node& holder, Sprite sprite, Vec2 position, float range, float speed) {
    // The motion is added to the sprite's own node, so it does not disturb the position that
    // presenters set on the holder.
    AddSprite(holder, sprite, position).Transform().Add<FloatAnimation>(range, speed);
    return holder;
}

void AddCloud(Node& parent, const SagaMapLayout::Scenery& cloud) {
    SpriteRenderer& sprite = AddSprite(parent, cloud.Picture, cloud.Position);
    sprite.SetAlpha(0.6f);
    // The sign makes the drift go left: a speed of 0.5 gives -1, and 0 leaves the cloud in place.
    sprite.Transform().Add<SpriteRendererObjectHorizontalMovement>(-2 * cloud.Speed, sprite);
}

} // namespace

SagaMapView::SagaMapView(Node& node, const SagaMapLayout& layout, Container& container)
    : View(node),
      _boatTransform(AddBobbing(AddLayer(node, MapOrder::Boat, layout.Boat), "map/boat", {}, 0.06f, 1.6f)),
      _boatOutsidePosition(layout.BoatOutside),
      _characterLocation(
          AddBobbing(AddLayer(node, MapOrder::Character), "characters/castaway_marker", {0, 0.45f}, 0.07f, 3)),
      _fog(AddLayer(node, MapOrder::Fog).Add<FogView>()) {
    Node& terrain = AddLayer(node, MapOrder::Terrain);
    for (const auto& strip : layout.Terrain) AddSprite(terrain, strip.Picture, strip.Position);
    Node& clouds = AddLayer(node, MapOrder::Clouds);
    for (const auto& cloud : layout.Clouds) AddCloud(clouds, cloud);
    for (const auto& chapter : layout.Chapters) AddChapter(chapter, container);
    // Keyed by quest id, which is how presenters look the buildings up.
    for (const auto& point : layout.QuestPOIs) _questPOIs[point.Id] = &node.AddChild().Add<QuestPOI>(point);
}

void SagaMapView::AddChapter(const SagaMapLayout::Chapter& layout, Container& container) {
    // Spans the visible width, centred on zero, and the height from the config.
    const Rect bounds{{-KVisibleWidth / 2, layout.Bottom}, {KVisibleWidth / 2, layout.Top}};
    Node& node = Transform().AddChild(Place::Center(bounds.Center(), bounds.Size()));
    node.Add<HitArea>();
    SagaMapChapterView& chapter = *_chapterViews.emplace_back(&node.Add<SagaMapChapterView>());
    for (const Vec2 position : layout.Levels) {
        auto& level = InstantiatePrefabForComponent<SagaMapLevelView>(container, node);
        chapter.AddLevel(*_levelViews.emplace_back(&level));
        // The node is already in the list, so its size is the level number. If the first chapter
        // has 10 nodes, the second one starts at 11.
        level.Transform().SetName("SagaMapLevelView/" + std::to_string(_levelViews.size()));
        level.Transform().SetPosition(position);
        level.Transform().SetSortingOrder(MapOrder::Levels);
    }
}

SagaMapLevelView& SagaMapView::LevelView(int level) const {
    // Levels count from 1 and the list from 0. Numbers outside the range give the nearest node:
    // with 40 nodes, 0 gives the first and 41 the last. At least one node must exist.
    return *_levelViews[std::clamp(level, 1, static_cast<int>(_levelViews.size())) - 1];
}

Task<> SagaMapView::AnimateCharacter(Vec2 finalPosition) {
    Node& marker = _characterLocation;
    // Measured once at the start. The moves are relative, so nothing else should move the marker
    // during the hop.
    const Vec2 way = finalPosition - marker.Position();
    // Sets the exact scale after the crouch and after the wobble, so no distortion is left for the
    // next hop.
    const auto straighten = [&marker] { marker.SetScale(1); };
    constexpr float KHalf = KHopSeconds / 2;
    // Sideways and vertical moves are separate tweens so that each has its own easing. The rise
    // adds 1.4 to the way up and the fall takes it off again, so the sum is exactly the way. The
    // wobble starts at 0.55 + 0.08 = 0.63 seconds.
    return Sequence{marker}
        .Append(Tweens::ScaleY(marker, 0.75f, KCrouchSeconds).OnComplete(straighten))
        .Append(Tweens::MoveBy(marker, {way.x, 0}, KHopSeconds).SetEase(Ease::OutSine))
        .Join(Tweens::MoveBy(marker, {0, way.y + KHopHeight}, KHalf))
        .Insert(KHalf, Tweens::MoveBy(marker, {0, -KHopHeight}, KHalf).SetEase(Ease::InQuart))
        .Insert(KHopSeconds - KLandingOffset,
                Tweens::PunchScale(marker, {0.16f, -0.2f}, 0.35f, 9, 0.6f).OnComplete(straighten))
        .Finished();
}

} // namespace Driftwood
