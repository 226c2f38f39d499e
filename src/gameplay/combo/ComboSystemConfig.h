/*
 * Serves the combo table by level. The getters that take a level go through Row(), which checks
 * the range and throws outside it, so they need no checks of their own. The easing values are
 * handed out as read.
 */
#pragma once

#include "gameplay/combo/IComboSystemConfig.h"
#include "platform/di/Implements.h"

#include <vector>

namespace Driftwood {

class ConfigReader;

/// One row of the table. Its place there is its level; the file's "Level" is only a label.
struct ComboMeterMapping {
    static ComboMeterMapping Read(const ConfigReader& reader);

    int PointsOnMatch = 0;
    int InternalNeed = 0;
    float TimeLimit = 0;
};

class ComboSystemConfig final : public Implements<IComboSystemConfig> {
public:
    explicit ComboSystemConfig(const ConfigReader& reader);

    float GetTimeLimitForLevel(int level) const override { return Row(level).TimeLimit; }
    int GetPointsForLevel(int level) const override { return Row(level).PointsOnMatch; }
    int GetInternalNeedForLevel(int level) const override { return Row(level).InternalNeed; }
    const Easing& DepletionEase() const override { return _depletionEase; }
    const Easing& ReFillEase() const override { return _reFillEase; }
    float ReFillDuration() const override { return _reFillDuration; }
    // Each row is one level, so adding a row to the table raises the top level by one.
    int MaxCombo() const override { return static_cast<int>(_comboMapping.size()); }

private:
    const ComboMeterMapping& Row(int level) const;

    // Filled once in the constructor. Row() returns references into it, so it must not change
    // afterwards.
    std::vector<ComboMeterMapping> _comboMapping;
    Easing _depletionEase;
    Easing _reFillEase;
    float _reFillDuration;
};

} // namespace Driftwood
