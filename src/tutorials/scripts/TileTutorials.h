/*
 * Declares the tutorials as thin subclasses of TutorialModel. Each supplies an id, by which the
 * base finds its level info and page settings, and a SetupTutorial override, which the base calls
 * from Initialize when the tutorial's level is loaded and still incomplete. The counter, the
 * streams and the clean-up stay in the base.
 */
#pragma once

#include "tutorials/steps/TutorialModel.h"

/// The tutorials about matching and the special tiles. Each works only on the board that was drawn for it.
namespace Driftwood {

class IPowerUpsControlModel;

class IntroTutorialModel final : public TutorialModel {
public:
    // Has to be unique among the tutorials, or the constructor of TutorialModelPool throws.
    TutorialId Id() const override { return TutorialId::Intro; }

private:
    void SetupTutorial() override;
};

class MysteryTileTutorialModel final : public TutorialModel {
public:
    TutorialId Id() const override { return TutorialId::MysteryTileIntro; }

private:
    void SetupTutorial() override;
};

/// A tutorial that has to keep the power-ups from upsetting its board.
class PowerUpLockingTutorialModel : public TutorialModel {
public:
    // Takes only what the base lacks; the other dependencies arrive later, through
    // TutorialModel::Setup.
    explicit PowerUpLockingTutorialModel(IPowerUpsControlModel& powerUps) : _powerUps(powerUps) {}

protected:
    // Not owned. The step actions reach it through `this` long after SetupTutorial has returned,
    // so it has to outlive the tutorial.
    IPowerUpsControlModel& _powerUps;
};

class IceTileIntroTutorialModel final : public PowerUpLockingTutorialModel {
public:
    using PowerUpLockingTutorialModel::PowerUpLockingTutorialModel;
    TutorialId Id() const override { return TutorialId::IceTileIntro; }

private:
    void SetupTutorial() override;
};

class IceTileGoalTutorialModel final : public PowerUpLockingTutorialModel {
public:
    using PowerUpLockingTutorialModel::PowerUpLockingTutorialModel;
    TutorialId Id() const override { return TutorialId::IceTileGoal; }

private:
    void SetupTutorial() override;
};

class DoubleIceTileTrickTutorialModel final : public PowerUpLockingTutorialModel {
public:
    using PowerUpLockingTutorialModel::PowerUpLockingTutorialModel;
    TutorialId Id() const override { return TutorialId::DoubleIceTileTrick; }

private:
    void SetupTutorial() override;
};

class BombTileTutorialModel final : public PowerUpLockingTutorialModel {
public:
    using PowerUpLockingTutorialModel::PowerUpLockingTutorialModel;
    TutorialId Id() const override { return TutorialId::BombTileIntro; }

private:
    void SetupTutorial() override;
};

class FrozenTilesTutorialModel final : public PowerUpLockingTutorialModel {
public:
    using PowerUpLockingTutorialModel::PowerUpLockingTutorialModel;
    TutorialId Id() const override { return TutorialId::FrozenTileIntro; }

private:
    void SetupTutorial() override;
};

} // namespace Driftwood
