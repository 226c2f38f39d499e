/*
 * Declares the tile's model and the factory that numbers and builds it. The model owns its
 * changing state, such as position, flags and properties, and holds references to the board,
 * level, bar and tutorial state that its rules consult. Views and presenters watch the reactive
 * members, while the plain flags are read at the moment of use. Work tied to the tile is
 * registered through Add or Token and ends with Dispose.
 */
#pragma once

#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "platform/di/Container.h"
#include "tutorials/steps/ITutorialStateModel.h"

namespace Driftwood {

class TileModel final : public ITileModel {
public:
    TileModel(int id, int tileType, const BoardElementData& data, IGameBoardModel& board, ILevelModel& level,
              IMatchBarModel& bar, const ITutorialStateModel& tutorialState, ITransientDisposer& disposer);

    void Add(Subscription subscription) override { _disposer.Add(std::move(subscription)); }
    CancellationToken Token() const override { return _disposer.Token(); }
    void Dispose() override;

    int Id() const override { return _id; }
    Driftwood::ElementType ElementType() const override { return _elementType; }
    int SubType() const override { return _subType; }
    void SetSubType(int subType) override { _subType = subType; }
    void AssignQuestResource(int questResourceId) override;
    Vec3Int Position() const override { return _position; }
    void SetPosition(Vec3Int position) override { _position = position; }
    Vec2Int Size() const override { return _elementData.Size; }
    // Worked out afresh from position and size, so it follows SetPosition at once and there is no
    // stored copy to update.
    Driftwood::Rect Rect() const override { return GridRect(_position, Size()); }

    ReactiveProperty<int>& MatchBarIndex() override { return _matchBarIndex; }
    bool IsOnGameBoard() const override { return _isOnGameBoard; }
    bool Cleared() const override { return _cleared; }
    void SetCleared(bool cleared) override { _cleared = cleared; }
    bool AutoMatchBarPositionUpdateEnabled() const override { return _autoMatchBarPositionUpdateEnabled; }
    void SetAutoMatchBarPositionUpdateEnabled(bool enabled) override { _autoMatchBarPositionUpdateEnabled = enabled; }
    bool InteractionDisabled() const override { return _interactionDisabled; }
    void SetInteractionDisabled(bool disabled) override { _interactionDisabled = disabled; }

    const ReadOnlyProperty<bool>& IsBlocked() const override { return _isBlocked; }
    void UpdateBlockedState() override;
    // Notifies even when the value is unchanged, so listeners can repaint a tile whose look
    // depends on the tutorial as well as on this flag.
    void OverrideBlockState(bool isBlocked) override { _isBlocked.SetValueAndForceNotify(isBlocked); }
    bool GetIsSelectable() const override;
    // Follows from the sorting strategy, so a new element type needs its case there before it can
    // match.
    bool IsMatchable() const override { return TileSortingStrategy() == TileSortingStrategyType::BySubType; }
    TileSortingStrategyType TileSortingStrategy() const override;

    // A name that was never set reads as false.
    bool GetBoolProperty(const std::string& name) const override { return _boolProperties.ValueOr(name, false); }
    void SetBoolProperty(const std::string& name, bool value) override { _boolProperties[name] = value; }
    int GetIntProperty(const std::string& name) const override;
    // Null when the tile has no such property, which is how callers tell a bomb from other tiles.
    // GetIntProperty gives 0 instead.
    ReactiveProperty<int>* TryGetIntRxProperty(const std::string& name) override { return _intProperties.Find(name); }

    std::vector<TilePendingResult> MoveToMatchBar() override;
    void MoveToGameBoard() override;
    std::optional<TileClearType> ApplyCollateralDamage() override;

private:
    bool IsCovered() const;
    void CountDown(ReactiveProperty<int>& turnsLeft);

    // Held by reference and read on each call to Size, so the level's data must outlive the tile.
    const BoardElementData& _elementData;
    IGameBoardModel& _board;
    ILevelModel& _level;
    IMatchBarModel& _bar;
    const ITutorialStateModel& _tutorialState;
    ITransientDisposer& _disposer;
    int _id;
    Driftwood::ElementType _elementType;
    // Its meaning depends on _elementType: an index into the faces for a matchable tile, where a
    // negative value shows the random icon, or a quest item for a quest resource.
    int _subType;
    Vec3Int _position;
    // Starts at -1, which is no valid index, until the tile is given a place.
    ReactiveProperty<int> _matchBarIndex{-1};
    ReactiveProperty<bool> _isBlocked;
    OrderedMap<std::string, bool> _boolProperties;
    OrderedMap<std::string, ReactiveProperty<int>> _intProperties;
    bool _cleared = false;
    bool _isOnGameBoard = true;
    // While false, a changed MatchBarIndex moves nothing on screen; the presenter checks this
    // before it animates.
    bool _autoMatchBarPositionUpdateEnabled = false;
    // Not part of GetIsSelectable, so code that handles taps must test both.
    bool _interactionDisabled = false;
    // Set by the first turn counted in the bar and reset on the way back to the board.
    bool _bombActive = false;
};

class TileModelFactory final : public Implements<ITileModelFactory> {
public:
    explicit TileModelFactory(Container& container) : _container(container) {}

    ITileModel& Create(int tileType, const BoardElementData& data, IGameBoardModel& gameBoardModel) override;

private:
    Container& _container;
    // Counts up from 0 and is never reset, so no two tiles from one factory share an id.
    int _nextId = 0;
};

} // namespace Driftwood
