#pragma once

#include "platform/core/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {

/// The timing of the game's animations. Times are seconds unless a comment says otherwise.
struct IAnimationConfig {
    /// How many icons carry that many coins: from 1 to 14.
    int GetCoinParticleAmount(int amount) const;
    /// How many icons or counting steps carry any other amount: one each below ten, and at most 24.
    int GetGeneralParticleAmount(int amount) const;

    /// A triple: the outer tiles slide onto the middle one, which then shrinks away.
    float TileClearDurationStep1 = 0;
    Easing TileClearDurationStep1Ease;
    float TileClearDurationStep2 = 0;
    Easing TileClearDurationStep2Ease;

    /// The wait before ice in the bar breaks, and that of a thawed tile before it slides on.
    float IceTileClearDelay = 0;
    double FrozenTileClearDelay = 0;

    /// A tile's slide into the match bar or along it. The slide back to the board takes as long.
    float MoveToMatchBarAnimationTime = 0;
    Easing MoveToMatchEase;

    /// Tiles flying onto the board and off it, one increment apart.
    float BoardAnimationDelayIncrement = 0;
    float BoardTileAnimationDuration = 0;
    Easing BoardDismountEase;
    Easing BoardMountEase;

    /// One tile's pulse when the board shakes.
    float BoardShakeDuration = 0;
    Easing BoardShakeInEase;
    Easing BoardShakeOutEase;
    float BoardShakeScale = 0;

    /// The punch of the goal counter.
    float GoalPunchDuration = 0;
    Vec3 GoalHudPunchSize;
    int GoalPunchVibrato = 0;
    float GoalPunchElasticity = 0;
    Easing GoalPunchEase;

    /// The score of a match. It starts at an offset in world units, and rises to an anchored height below the maximum.
    float ScoreExtraYPosition = 0;
    float ScoreRandomInCircle = 0;
    int ScoreMinYMove = 0;
    int ScoreMaxYMove = 0;
    float ScoreScaleDuration = 0;
    Easing ScoreScaleEase;
    float ScoreMoveDuration = 0;
    Easing ScoreMoveEase;
    float ScoreFadeDuration = 0;
    float ScoreFadeDelay = 0;

    /// The reward chest squashes and wobbles, then bursts open and jumps. The rotate duration is that of one swing.
    float ChestScaleY = 0;
    float ChestScaleYDuration = 0;
    Easing ChestScaleYEase;
    Vec3 ChestRotateVector;
    float ChestRotateDuration = 0;
    int ChestRotateLoops = 0;
    RotateMode ChestRotateMode{};
    Easing ChestRotateEase;
    Vec2 ChestJumpVector;
    float ChestJumpPower = 0;
    float JumpDuration = 0;
    Easing ChestJumpEase;
    Easing ChestJumpEaseReturn;

    /// The chest's items fan out on an arc of a full turn divided by the circle's part.
    float ChestItemsIncrementDelay = 0;
    float ChestItemsOpenDuration = 0;
    Easing ChestItemsOpenEase;
    float ChestItemsCirclesPart = 0;

    /// A cloud of reward icons. The radii are canvas units, and the delay between two icons is in milliseconds.
    /// The maximum size is how long an icon is kept after its punch; the final scale is what it loses on its way.
    float RewardParticlesCoinMaxSize = 0;
    int RewardParticlesCoinRadius = 0;
    int RewardParticlesRadius = 0;
    int RewardParticlesCoinDelay = 0;
    float RewardParticlesDurationAppear = 0;
    Easing RewardParticlesEaseAppear;
    float RewardParticlesDurationMove = 0;
    Easing RewardParticlesEaseMove;
    float RewardParticlesSleepTime = 0;
    Vec3 RewardParticlesPunchScale;
    float RewardParticlesPunchDuration = 0;
    int RewardParticlesPunchVibrato = 0;
    float RewardParticlesPunchElasticity = 0;
    float RewardParticlesFinalScale = 0;
    Easing RewardParticlesFinalEase;

    /// A single icon on an arc: spent lives, and stars. The arc's bulge is in world units.
    float EnergySpentCountDuration = 0;
    Easing EnergySpentCountEase;
    float EnergySpentDurationAppear = 0;
    Easing EnergySpentParticlesEaseAppear;
    float EnergySpentMoveDuration = 0;
    PathType EnergySpentPathType{};
    PathMode EnergySpentPathMode{};
    Easing EnergySpentMoveEase;
    float EnergySpentArcSize = 0;
    float EnergySpentMoveDelay = 0;
    float EnergySpentParticleSize = 0;

    /// The map after a quest: the camera moves, the fog clears, and new levels appear one after the other.
    float QuestCameraMovementDuration = 0;
    Easing QuestCameraMovementEase;
    float QuestFogClearTime = 0;
    float QuestFogClearAnimationSpeed = 0;
    float QuestLevelAppearDuration = 0;
    Easing QuestLevelAppearEase;
    float QuestLevelAppearDelay = 0;
    float QuestLevelAppearAfterDelay = 0;
};

} // namespace Driftwood
