/*
 * Reads the combo table and the meter's easing settings, rejects unusable tables, and looks rows
 * up by level.
 */
#include "gameplay/combo/ComboSystemConfig.h"

#include "platform/assets/ConfigReader.h"
#include "platform/core/Errors.h"

namespace Driftwood {

ComboMeterMapping ComboMeterMapping::Read(const ConfigReader& reader) {
    const ComboMeterMapping row{reader.Get<int>("PointsOnMatch"), reader.Get<int>("InternalNeed"),
                                reader.Get<float>("TimeLimit")};
    // ComboModel divides its points by this need to get the fill, so zero would mean a division by
    // zero.
    if (row.InternalNeed <= 0) reader["InternalNeed"].Fail("expected a number above 0");
    return row;
}

ComboSystemConfig::ComboSystemConfig(const ConfigReader& reader)
    : _comboMapping(reader.Get<std::vector<ComboMeterMapping>>("_comboMapping")),
      _depletionEase(reader.Get<Easing>("_depletionEase")),
      _reFillEase(reader.Get<Easing>("_reFillEase")),
      _reFillDuration(reader.Get<float>("_reFillDuration")) {
    if (_comboMapping.empty()) reader["_comboMapping"].Fail("expected at least one row");
}

const ComboMeterMapping& ComboSystemConfig::Row(int level) const {
    // With three rows, levels 1 to 3 map to indexes 0 to 2, while 0 and 4 throw.
    if (level < 1 || level > MaxCombo()) throw ArgumentOutOfRange("level", level);
    return _comboMapping[static_cast<size_t>(level - 1)];
}

} // namespace Driftwood
