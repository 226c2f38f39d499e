/*
 * Passes the session values straight through to the savegame object and keeps no copy, so that
 * object must outlive this one. A setter just assigns the field; nothing here asks for the
 * savegame to be written out.
 */
#pragma once

#include "foundation/savegame/AnalyticsSavegame.h"
#include "platform/di/Implements.h"
#include "services/analytics/IAnalyticsPersistence.h"

namespace Driftwood {

class AnalyticsPersistence final : public Implements<IAnalyticsPersistence> {
public:
    explicit AnalyticsPersistence(AnalyticsSavegame& savegame) : _savegame(savegame) {}

    DateTime SessionTimeoutStartedUtc() const override { return _savegame.SessionTimeoutStartedUtc; }
    void SetSessionTimeoutStartedUtc(DateTime time) override { _savegame.SessionTimeoutStartedUtc = time; }
    int SessionNumber() const override { return _savegame.LastSessionNumber; }
    void SetSessionNumber(int number) override { _savegame.LastSessionNumber = number; }

private:
    AnalyticsSavegame& _savegame;
};

} // namespace Driftwood
