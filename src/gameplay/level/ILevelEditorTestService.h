#pragma once

namespace Driftwood {

class ILevelConfig;

/// Test mode plays one level that was handed to the game at its start: no consent, lives, tutorials or analytics.
class ILevelEditorTestService {
public:
    virtual ~ILevelEditorTestService() = default;

    /// Never changes while the application runs.
    virtual bool TestModeEnabled() const = 0;
    /// Throws outside test mode.
    virtual const ILevelConfig& TestLevelConfig() const = 0;

    virtual int LevelStartedAmount() const = 0;
    virtual void SetLevelStartedAmount(int amount) = 0;
    virtual int LevelWinAmount() const = 0;
    virtual void SetLevelWinAmount(int amount) = 0;
    virtual int LevelFailAmount() const = 0;
    virtual void SetLevelFailAmount(int amount) = 0;
};

} // namespace Driftwood
