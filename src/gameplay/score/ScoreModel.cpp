/*
 * Turns each matched triple into points, then publishes the new total followed by the match's own
 * points.
 */
#include "gameplay/score/ScoreModel.h"

namespace Driftwood {

ScoreModel::ScoreModel(IComboModel& comboModel, IDisposer& disposer) : _comboModel(comboModel) {
    _score.AddTo(disposer);
    _feedbackTrigger.AddTo(disposer);
}

void ScoreModel::TileMatch(Vec2 position) {
    // Must come before ComboCount is read: a triple that raises the combo to 3 earns 300, not 200.
    _comboModel.ComboTrigger();
    const int points = _comboModel.ComboCount().Value() * KBasePoints;
    _score.SetValue(_score.Value() + points);
    _feedbackTrigger.Publish({position, points});
}

} // namespace Driftwood
