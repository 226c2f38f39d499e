/*
 * Keeps the state of one tile and the rules that change it. Coverage by other tiles sets the
 * blocked flag, which together with the level and the bar decides whether the tile can be
 * selected. MoveToMatchBar and MoveToGameBoard are the two ways between board and bar, and each
 * updates both of those models. A bomb listens to the level's turn count from construction until
 * Dispose, but counts down only while its tile is in the bar.
 */
#include "gameplay/tiles/TileModel.h"

#include "platform/core/Errors.h"

#include <ranges>

namespace Driftwood {

TileModel::TileModel(int id, int tileType, const BoardElementData& data, IGameBoardModel& board, ILevelModel& level,
                     IMatchBarModel& bar, const ITutorialStateModel& tutorialState, ITransientDisposer& disposer)
    : _elementData(data),
      _board(board),
      _level(level),
      _bar(bar),
      _tutorialState(tutorialState),
      _disposer(disposer),
      _id(id),
      _elementType(data.ElementType),
      _subType(tileType),
      _position(data.Position),
      _boolProperties(data.BoolProperties) {
    for (const auto& [name, value] : data.IntProperties) _intProperties.TryAdd(name, ReactiveProperty<int>{value});
    // The subscription keeps this pointer, so the bomb's entry must stay in _intProperties for as
    // long as the tile lives.
    if (ReactiveProperty<int>* turnsLeft = TryGetIntRxProperty(MatchableTileProperties::Bomb))
        level.TurnsTaken().Changes().Subscribe(_disposer, [this, turnsLeft] { CountDown(*turnsLeft); });
}

void TileModel::Dispose() {
    // Published before the disposer is cleared, so subscriptions tied to this tile's own lifetime
    // still hear it.
    _level.OnTileCleared().Publish(this);
    _disposer.Clear();
}

void TileModel::AssignQuestResource(int questResourceId) {
    _elementType = ElementType::QuestResource;
    _subType = questResourceId;
}

void TileModel::UpdateBlockedState() {
    // During a tutorial override the value given to OverrideBlockState stands.
    if (!_tutorialState.IsOverriding()) _isBlocked.SetValue(IsCovered());
}

bool TileModel::IsCovered() const {
    // An overlapping tile on the same layer covers too, not just one above; the identity test
    // keeps a tile from covering itself.
    const Driftwood::Rect area = Rect();
    // From the end, where levels list their upper layers.
    for (const auto& [cell, other] : std::views::reverse(_board.Tiles()))
        if (cell.z >= _position.z && other != this && other->Rect().Overlaps(area)) return true;
    return false;
}

bool TileModel::GetIsSelectable() const {
    return !_level.LevelEnded() && _isOnGameBoard && !_isBlocked.Value() && !_bar.IsFull() && !_level.LevelFailFlag();
}

TileSortingStrategyType TileModel::TileSortingStrategy() const {
    switch (_elementType) {
    case ElementType::MatchableTile:
    case ElementType::QuestResource:
        // Anything but BySubType also makes IsMatchable false, so a frozen tile can't match until
        // it is released.
        return TileModelExtensions::IsFrozen(*this) ? TileSortingStrategyType::AlwaysLast
                                                    : TileSortingStrategyType::BySubType;
    case ElementType::IceTile: return TileSortingStrategyType::None;
    }
    throw ArgumentOutOfRange("ElementType", _elementType);
}

int TileModel::GetIntProperty(const std::string& name) const {
    const ReactiveProperty<int>* property = _intProperties.Find(name);
    return property ? property->Value() : 0;
}

std::vector<TilePendingResult> TileModel::MoveToMatchBar() {
    // CountDown skips blocked tiles, so a bomb must be unblocked to count in the bar.
    _isBlocked.SetValue(false);
    _board.RemoveTile(*this);
    std::vector<TilePendingResult> results = _bar.Add(*this);
    // Changed after Add, so during that call the tile still reports itself as on the board.
    _isOnGameBoard = false;
    return results;
}

void TileModel::MoveToGameBoard() {
    // Disarms the bomb but keeps its remaining turns: back in the bar, its first count only arms
    // it again.
    _bombActive = false;
    _bar.RemoveTile(*this);
    _board.AddTile(*this);
    _isOnGameBoard = true;
}

std::optional<TileClearType> TileModel::ApplyCollateralDamage() {
    if (_elementType == ElementType::IceTile) {
        _cleared = true;
        return TileClearType::FinalClear;
    }
    // Nothing to break means no result. A frozen tile loses its ice and stays in play, while an
    // ice tile is cleared at once.
    if (!TileModelExtensions::IsFrozen(*this)) return std::nullopt;
    SetBoolProperty(MatchableTileProperties::Frozen, false);
    return TileClearType::FrozenRelease;
}

void TileModel::CountDown(ReactiveProperty<int>& turnsLeft) {
    // With 3 turns left, the first count in the bar arms the bomb, the next two leave 2 and 1, and
    // the fourth reaches 0 and fails the level. Stopping at 0 keeps later turns from raising the
    // flag again.
    if (_isBlocked.Value() || _isOnGameBoard || turnsLeft.Value() <= 0) return;
    // The tap that brings the bomb into the bar is counted after the move, and only arms it.
    if (!std::exchange(_bombActive, true)) return;
    turnsLeft.SetValue(turnsLeft.Value() - 1);
    // A bomb already cleared when its last turn runs out does no harm.
    if (turnsLeft.Value() <= 0 && !_cleared) _level.SetLevelFailFlag(LevelFailReason::BombExploded);
}

ITileModel& TileModelFactory::Create(int tileType, const BoardElementData& data, IGameBoardModel& gameBoardModel) {
    return _container.Instantiate<TileModel>(_nextId++, tileType, data, gameBoardModel);
}

} // namespace Driftwood
