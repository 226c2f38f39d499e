/*
 * Fills each tutorial's table of step actions. SetupTutorial only registers closures; the base
 * class runs one when its counter reaches that step. A step without an entry changes nothing, so
 * the blocking chosen by an earlier step stays in force until the next entry. The scripts that
 * lock power-ups free them again either in their last entry or through WhenFinished.
 */
#include "tutorials/scripts/TileTutorials.h"

#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "gameplay/tiles/ITileModel.h"

namespace Driftwood {

void IntroTutorialModel::SetupTutorial() {
    // Steps 1 and 2 have no entry, so these tiles stay free until the counter reaches 3.
    AtStep(0, [this] { Tiles().EnableAllMatchableTilesOfFirstSubType(); });
    AtStep(3, [this] {
        // With every tile blocked, tapping tiles can't move the counter; dismissing the page does.
        Tiles().DisableAll();
        ShowGoalOverTutorial();
    });
    AtStep(4, [this] { Tiles().EnableAll(); });
    AtStep(7, [this] { FinalizeTutorial(); });
}

void MysteryTileTutorialModel::SetupTutorial() {
    AtStep(0, [this] { Tiles().EnableOnlyLastElementWhere(TileModelExtensions::IsMysteryTile); });
    AtStep(1, [this] { Tiles().EnableTilesWithSameTypeFromMatchBar(); });
    AtStep(3, [this] {
        Tiles().EnableAll();
        FinalizeTutorial();
    });
}

void IceTileIntroTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _powerUps.Disable(PowerUpType::Revert);
        Tiles().EnableOnlyLastElementType(ElementType::IceTile);
    });
    AtStep(1, [this] { Tiles().EnableTilesAt_Z_Level(2); });
    AtStep(4, [this] { Tiles().EnableOnlyLastElementType(ElementType::IceTile); });
    AtStep(5, [this] {
        Tiles().EnableTilesAt_Z_Level(0);
        _powerUps.Enable(PowerUpType::Revert);
        FinalizeTutorial();
    });
}

void IceTileGoalTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _powerUps.DisableAll();
        ShowGoalOverTutorial();
    });
    // This script has no final step of its own. The base finalizes it once the counter has passed
    // the last page, and the Finished event then frees the power-ups.
    WhenFinished([this] { _powerUps.EnableAll(); });
}

void DoubleIceTileTrickTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _powerUps.DisableAll();
        Tiles().EnableOnlyLastElementType(ElementType::IceTile);
    });
    AtStep(1, [this] { Tiles().EnableAllMatchableTilesOfFirstSubType(); });
    AtStep(3, [this] { Tiles().EnableOnlyLastElementType(ElementType::IceTile); });
    AtStep(4, [this] { Tiles().EnableAllMatchableTilesOfFirstSubType(); });
    AtStep(5, [this] {
        FinalizeTutorial();
        // The only power-up that the player knows by this level.
        _powerUps.Enable(PowerUpType::Revert);
    });
}

void BombTileTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        Tiles().EnableOnlyLastElementWhere([](const ITileModel& tile) {
            return MatchableTileModifierTypeExtensions::GetModifierType(tile) == MatchableTileModifierType::Bomb;
        });
        _powerUps.DisableAll();
    });
    AtStep(3, [this] {
        _powerUps.EnableAll();
        FinalizeTutorial();
    });
}

void FrozenTilesTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _powerUps.DisableAll();
        Tiles().EnableOnlyLastElementWhere(TileModelExtensions::IsFrozen);
    });
    AtStep(1, [this] { Tiles().EnableTilesWithSameTypeFromMatchBar(); });
    AtStep(4, [this] { Tiles().Enable3LastMatchableTiles(); });
    AtStep(8, [this] {
        // Gives the blocking back to the board while the tutorial runs on to step 9. The flag has
        // to go first, since UpdateBlockState returns at once while it is set.
        State().UnsetOverriding();
        Tiles().UpdateBlockState();
    });
    AtStep(9, [this] { FinalizeTutorial(); });
    // Tied to the event and not to step 9, so that the power-ups also come back when
    // AdvanceStep(true) ends the tutorial early.
    WhenFinished([this] { _powerUps.EnableAll(); });
}

} // namespace Driftwood
