#pragma once

#include "meta/map/FogView.h"
#include "meta/map/QuestPOI.h"
#include "meta/map/SagaMapChapterView.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

class Container;

/// The island. It only holds its pieces: presenters dress them from the savegame each time the screen is entered.
class SagaMapView final : public View, public IDragHandler {
public:
    static constexpr float KVisibleWidth = 15.36f;

    SagaMapView(Node& node, const SagaMapLayout& layout, Container& container);

    /// From the shore up.
    const std::vector<SagaMapChapterView*>& ChapterViews() const { return _chapterViews; }
    /// The node at index i shows level i + 1.
    const std::vector<SagaMapLevelView*>& LevelViews() const { return _levelViews; }
    /// The node of a level; the nearest one for a number that is off the map.
    SagaMapLevelView& LevelView(int level) const;
    const OrderedMap<int, QuestPOI*>& QuestPOIs() const { return _questPOIs; }

    Node& CharacterLocation() const { return _characterLocation; }
    Node& BoatTransform() const { return _boatTransform; }
    Vec2 BoatOutsidePosition() const { return _boatOutsidePosition; }
    Node& FogTransform() const { return _fog.Transform(); }
    ParticleSystem& FogParticleSystem() const { return _fog.Puffs(); }
    Node& FogUpperBound() const { return _fog.UpperBound(); }

    const Stream<PointerEventData>& OnBeginDrag() const { return _onBeginDrag; }
    const Stream<PointerEventData>& OnDrag() const { return _onDrag; }
    const Stream<PointerEventData>& OnEndDrag() const { return _onEndDrag; }

    /// The castaway crouches, hops to a world position, and lands with a wobble.
    Task<> AnimateCharacter(Vec2 finalPosition);

private:
    void OnBeginDrag(const PointerEventData& event) override { _onBeginDrag.Publish(event); }
    void OnDrag(const PointerEventData& event) override { _onDrag.Publish(event); }
    void OnEndDrag(const PointerEventData& event) override { _onEndDrag.Publish(event); }

    void AddChapter(const SagaMapLayout::Chapter& layout, Container& container);

    std::vector<SagaMapChapterView*> _chapterViews;
    std::vector<SagaMapLevelView*> _levelViews;
    OrderedMap<int, QuestPOI*> _questPOIs;
    Node& _boatTransform;
    Vec2 _boatOutsidePosition;
    Node& _characterLocation;
    FogView& _fog;
    Subject<PointerEventData> _onBeginDrag;
    Subject<PointerEventData> _onDrag;
    Subject<PointerEventData> _onEndDrag;
};

} // namespace Driftwood
