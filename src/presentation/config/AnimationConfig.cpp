/*
 * Copies every animation setting out of a configuration reader, once, while the object is built.
 * Nearly all fields pass through one small generic lambda that pairs a key with the inherited
 * member it fills. Three enums and one loop count take other calls of the reader. The last step
 * checks a value that later serves as a divisor, so it has to come after the reads.
 */
#include "presentation/config/AnimationConfig.h"

#include "platform/assets/ConfigReader.h"

namespace Driftwood {

AnimationConfig::AnimationConfig(const ConfigReader& reader) {
    // T is deduced from the member, so the declaration in the interface decides how a value is
    // read: a float member calls Get<float>, an Easing member Get<Easing>. Changing a member's
    // type there changes the read here without any edit to this constructor.
    const auto read = [&reader]<class T>(std::string_view field, T& value) { value = reader.Get<T>(field); };

    read("_tileClearDurationStep1", TileClearDurationStep1);
    read("_tileClearDurationStep1Ease", TileClearDurationStep1Ease);
    read("_tileClearDurationStep2", TileClearDurationStep2);
    read("_tileClearDurationStep2Ease", TileClearDurationStep2Ease);

    // These two neighbours are read differently: the ice delay is a float, the frozen one a
    // double.
    read("_iceTileClearDelay", IceTileClearDelay);
    read("_frozenTileClearDelay", FrozenTileClearDelay);

    // The keys are plain strings that the compiler can't match against the members. A renamed
    // member still compiles with its old key, so the key has to stay as the configuration data
    // spells it.
    read("_moveToMatchBarAnimationTime", MoveToMatchBarAnimationTime);
    read("_moveToMatchEase", MoveToMatchEase);

    read("_boardAnimationDelayIncrement", BoardAnimationDelayIncrement);
    read("_boardTileAnimationDuration", BoardTileAnimationDuration);
    read("_boardDismountEase", BoardDismountEase);
    read("_boardMountEase", BoardMountEase);

    read("_boardShakeDuration", BoardShakeDuration);
    read("_boardShakeInEase", BoardShakeInEase);
    read("_boardShakeOutEase", BoardShakeOutEase);
    read("_boardShakeScale", BoardShakeScale);

    read("_goalPunchDuration", GoalPunchDuration);
    read("_goalHudPunchSize", GoalHudPunchSize);
    read("_goalPunchVibrato", GoalPunchVibrato);
    read("_goalPunchElasticity", GoalPunchElasticity);
    read("_goalPunchEase", GoalPunchEase);

    // The two move limits are int members and are read as whole numbers, unlike the float offsets
    // before them.
    read("_scoreExtraYPosition", ScoreExtraYPosition);
    read("_scoreRandomInCircle", ScoreRandomInCircle);
    read("_scoreMinYMove", ScoreMinYMove);
    read("_scoreMaxYMove", ScoreMaxYMove);
    read("_scoreScaleDuration", ScoreScaleDuration);
    read("_scoreScaleEase", ScoreScaleEase);
    read("_scoreMoveDuration", ScoreMoveDuration);
    read("_scoreMoveEase", ScoreMoveEase);
    read("_scoreFadeDuration", ScoreFadeDuration);
    read("_scoreFadeDelay", ScoreFadeDelay);

    read("_chestScaleY", ChestScaleY);
    read("_chestScaleYDuration", ChestScaleYDuration);
    read("_chestScaleYEase", ChestScaleYEase);
    read("_chestRotateVector", ChestRotateVector);
    read("_chestRotateDuration", ChestRotateDuration);
    // Read with explicit bounds of 1 and 100, so a count of 0 or below lies outside the range
    // given to the reader.
    ChestRotateLoops = reader["_chestRotateLoops"].InRange(1, 100);
    // Enums go through AsEnum instead of the lambda, and the enumerator passed in ties the call to
    // the member's enum type.
    ChestRotateMode = reader["_chestRotateMode"].AsEnum(RotateMode::Add);
    read("_chestRotateEase", ChestRotateEase);
    read("_chestJumpVector", ChestJumpVector);
    read("_chestJumpPower", ChestJumpPower);
    // This key has no chest prefix although it sits among the chest's jump settings.
    read("_jumpDuration", JumpDuration);
    read("_chestJumpEase", ChestJumpEase);
    read("_chestJumpEaseReturn", ChestJumpEaseReturn);

    read("_chestItemsIncrementDelay", ChestItemsIncrementDelay);
    read("_chestItemsOpenDuration", ChestItemsOpenDuration);
    read("_chestItemsOpenEase", ChestItemsOpenEase);
    read("_chestItemsCirclesPart", ChestItemsCirclesPart);

    read("_rewardParticlesCoinMaxSize", RewardParticlesCoinMaxSize);
    read("_rewardParticlesCoinRadius", RewardParticlesCoinRadius);
    read("_rewardParticlesRadius", RewardParticlesRadius);
    // A whole number of milliseconds among durations in seconds: 50 here is as long as 0.05 in the
    // fields below.
    read("_rewardParticlesCoinDelay", RewardParticlesCoinDelay);
    read("_rewardParticlesDurationAppear", RewardParticlesDurationAppear);
    read("_rewardParticlesEaseAppear", RewardParticlesEaseAppear);
    read("_rewardParticlesDurationMove", RewardParticlesDurationMove);
    read("_rewardParticlesEaseMove", RewardParticlesEaseMove);
    read("_rewardParticlesSleepTime", RewardParticlesSleepTime);
    read("_rewardParticlesPunchScale", RewardParticlesPunchScale);
    read("_rewardParticlesPunchDuration", RewardParticlesPunchDuration);
    read("_rewardParticlesPunchVibrato", RewardParticlesPunchVibrato);
    read("_rewardParticlesPunchElasticity", RewardParticlesPunchElasticity);
    read("_rewardParticlesFinalScale", RewardParticlesFinalScale);
    read("_rewardParticlesFinalEase", RewardParticlesFinalEase);

    read("_energySpentCountDuration", EnergySpentCountDuration);
    read("_energySpentCountEase", EnergySpentCountEase);
    read("_energySpentDurationAppear", EnergySpentDurationAppear);
    read("_energySpentParticlesEaseAppear", EnergySpentParticlesEaseAppear);
    read("_energySpentMoveDuration", EnergySpentMoveDuration);
    EnergySpentPathType = reader["_energySpentPathType"].AsEnum(PathType::Smooth);
    EnergySpentPathMode = reader["_energySpentPathMode"].AsEnum(PathMode::FaceForward);
    read("_energySpentMoveEase", EnergySpentMoveEase);
    read("_energySpentArcSize", EnergySpentArcSize);
    read("_energySpentMoveDelay", EnergySpentMoveDelay);
    read("_energySpentParticleSize", EnergySpentParticleSize);

    read("_questCameraMovementDuration", QuestCameraMovementDuration);
    read("_questCameraMovementEase", QuestCameraMovementEase);
    read("_questFogClearTime", QuestFogClearTime);
    read("_questFogClearAnimationSpeed", QuestFogClearAnimationSpeed);
    read("_questLevelAppearDuration", QuestLevelAppearDuration);
    read("_questLevelAppearEase", QuestLevelAppearEase);
    read("_questLevelAppearDelay", QuestLevelAppearDelay);
    read("_questLevelAppearAfterDelay", QuestLevelAppearAfterDelay);

    // A full turn is divided by this part to get the arc of the items: 4 gives 90 degrees, while 0
    // would give no finite arc. The test has to follow the read, because the member starts at 0
    // and would be refused before it.
    if (ChestItemsCirclesPart <= 0) reader["_chestItemsCirclesPart"].Fail("expected a number above 0");
}

} // namespace Driftwood
