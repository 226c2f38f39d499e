/*
 * Lifts the JSON of an old savegame one version at a time, from 2 up to 8. Each step edits the
 * tree in place and relies on what the step before left: Migration3 overwrites tutorial keys that
 * Migration2 added, and Migration5 reads the level times that Migration2 introduced. The strict
 * helpers throw if a section is absent or a new key exists already, so a step can't run twice on
 * the same tree unless it only overwrites or replaces. Keys, dates and numbers are written out
 * here and must stay as they are, whatever the current records look like.
 */
#include "foundation/savegame/Migrations.h"

#include "foundation/savegame/JObjectExtensions.h"

#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

using namespace JObjectExtensions;

/// The keys of "TutorialProgress" up to version 6.
namespace TutorialGuids {
// These strings are keys in stored files, so changing one would make the steps miss or duplicate a
// player's entry.
constexpr const char* Intro = "b15e1942-dad4-4c10-9846-5fe44bedc7f0";
constexpr const char* MysteryTile = "eac89504-c890-49fa-900d-2dda4ba0fcaf";
constexpr const char* IceTileIntro = "bcda1b0d-83dd-4d30-ac8e-d273023a0eae";
constexpr const char* DoubleIceTileTrick = "fd7f786a-0f64-4e82-8ede-beca39287e1f";
constexpr const char* IceTileGoal = "a6a3f2d1-f9db-4b36-a85e-4124fc9dadc4";
constexpr const char* FrozenTile = "47cb0824-7bcb-4424-a5b7-361d5b5934b4";
constexpr const char* RevertPowerUp = "71675eab-47db-4185-b1f7-36bb890c5e1d";
constexpr const char* ShufflePowerUp = "66f2d56f-14c0-4c1e-a0bc-7d00ebd03354";
constexpr const char* BombPowerUp = "ff6607aa-6730-4ad0-9571-b2e7bb154f2a";
constexpr const char* BombTile = "4ae9fbf3-fb96-4ed8-8658-e45f4362b6c7";
constexpr const char* MatchBarExtension = "dc55fda8-a770-4606-9371-c2c812d09d97";
} // namespace TutorialGuids

constexpr const char* KSmallestDate = "0001-01-01T00:00:00Z";

// The whole "Data" object as version 7 defines it. Migration8 builds on it, so a key that a later
// version needs belongs in a new step and not in this text.
constexpr const char* KDataOfVersion7 = R"({
    "Currencies": {"Currencies": {"0": 0}},
    "Energy": {"CurrentAmount": 60, "RefillStartedUtc": "0001-01-01T00:00:00+00:00",
               "DiscountedEnergyFinishUtc": "0001-01-01T00:00:00+00:00"},
    "PowerUpsSavegame": {"InventoryAmount": {"0": 0, "1": 0, "2": 0, "3": 0}},
    "Progress": {"CurrentLevel": 1, "HighestCompletedLevel": 0, "LevelProgress": {}, "HighestCollectedStarReward": 0},
    "Tutorial": {"TutorialProgress": {}, "MatchBarTutorialComplete": false},
    "Flags": {"IntroAnimationPlayed": false, "RateUsTriggered": false, "RateUsReviewTriggered": false},
    "Analytics": {"SessionTimeoutStartedUtc": "0001-01-01T00:00:00+00:00", "LastSessionNumber": 0},
    "Quests": {"Current": 0, "ResourcesCollected": {"0": 0},
               "LevelResourceStash": {"3": 1, "5": 1, "6": 2, "8": 2, "11": 2, "12": 2},
               "IsComplete": false, "ResourcesGatheredBeforeTargetLevel": false},
    "Iaps": {"PurchasedIapIdToAmount": {}, "ProgressionOffers": {}}
})";

// The reference points into the tree. Fetch it again after adding a section, which may move the
// others.
Json& Section(Json& savegame, const std::string& name) {
    return GetJObject(GetJObject(savegame, "Data"), name);
}

void AddSection(Json& savegame, const std::string& name, Json section) {
    AddProperty(GetJObject(savegame, "Data"), name, std::move(section));
}

Json& TutorialProgress(Json& savegame) {
    return GetJObject(Section(savegame, "Tutorial"), "TutorialProgress");
}

/// Wide enough to step past any stored level.
int64_t CurrentLevel(Json& savegame) {
    return GetValue<int>(Section(savegame, "Progress"), "CurrentLevel");
}

} // namespace

template <>
void Migration2::Migrate(Json& savegame) const {
    const int64_t level = CurrentLevel(savegame);
    // A player gets three of each power-up whose level has been reached. At level 12, "0" and "2"
    // start with 3 and "1" with 0.
    const auto giftFrom = [level](int unlockLevel) { return level >= unlockLevel ? 3 : 0; };
    AddSection(savegame, "PowerUpsSavegame",
               {{"InventoryAmount", {{"0", giftFrom(8)}, {"1", giftFrom(16)}, {"2", giftFrom(12)}}}});

    using namespace TutorialGuids;
    // False for now, whatever the level; Migration3 sets these four by the player's progress.
    for (const char* tutorial : {RevertPowerUp, BombPowerUp, ShufflePowerUp, FrozenTile})
        AddProperty(TutorialProgress(savegame), tutorial, false);

    Json& progress = Section(savegame, "Progress");
    // Read before its removal, as the next lines still depend on it. With level 40 stored, a
    // finished game gets 40 as highest completed level and 41 as current level; an unfinished one
    // gets 39 and stays at 40.
    const bool gameComplete = GetValue<bool>(progress, "GameComplete");
    RemoveProperty(progress, "GameComplete");
    AddProperty(progress, "HighestCompletedLevel", gameComplete ? level : level - 1);
    if (gameComplete) progress["CurrentLevel"] = level + 1;
    AddProperty(progress, "TimeToCompleteLevel", Json::object());
}

// Works out from the current level alone which tutorials a player must have passed. At level 10,
// Intro, MysteryTile, IceTileIntro and RevertPowerUp become true, while DoubleIceTileTrick,
// needing more than 10, stays false.
template <>
void Migration3::Migrate(Json& savegame) const {
    using namespace TutorialGuids;
    const int64_t level = CurrentLevel(savegame);
    Json& done = TutorialProgress(savegame);
    // Plain assignment instead of AddProperty, which would throw for the keys that Migration2 has
    // already added.
    done[Intro] = level > 1;
    done[MysteryTile] = level > 4;
    done[IceTileIntro] = level > 9;
    done[DoubleIceTileTrick] = level > 10;
    done[IceTileGoal] = level >= 40;
    done[FrozenTile] = level > 50;
    done[RevertPowerUp] = level > 7;
    done[ShufflePowerUp] = level > 15;
    done[BombPowerUp] = level > 11;
}

template <>
void Migration4::Migrate(Json& savegame) const {
    AddSection(savegame, "Flags", {{"RateUsTriggered", false}, {"RateUsReviewTriggered", false}});
    AddProperty(TutorialProgress(savegame), TutorialGuids::BombTile, false);
    AddSection(savegame, "Analytics", {{"SessionTimeoutStartedUtc", KSmallestDate}});
}

// Turns each stored time into a full level record with zero score and combo and one star. Records
// are numbered by position from 1, so the times 12.5 and 30 become records "1" and "2"; no times
// give an empty object.
template <>
void Migration5::Migrate(Json& savegame) const {
    Json& progress = Section(savegame, "Progress");
    Json records = Json::object();
    int level = 0;
    for (const Json& time : GetJObject(progress, "TimeToCompleteLevel"))
        records[std::to_string(++level)] = {
            {"BestTime", ToValue<float>(time)}, {"BestScore", 0.0}, {"MaxCombo", 0}, {"MaxStars", 1}};
    AddProperty(progress, "LevelProgress", std::move(records));
    AddProperty(TutorialProgress(savegame), TutorialGuids::MatchBarExtension, false);
    AddProperty(GetJObject(Section(savegame, "PowerUpsSavegame"), "InventoryAmount"), "3", 0);
}

// Needs the "Lives" section and the "Analytics" section from Migration4; without either it throws.
template <>
void Migration6::Migrate(Json& savegame) const {
    AddProperty(Section(savegame, "Progress"), "HighestCollectedStarReward", 0);
    AddProperty(Section(savegame, "Analytics"), "LastSessionNumber", 1);
    AddProperty(Section(savegame, "Lives"), "InfiniteLivesFinishUtc", KSmallestDate);
    AddSection(savegame, "Currencies", {{"Currencies", {{"0", 0.0}}}});
}

template <>
void Migration7::Migrate(Json& savegame) const {
    // AddProperty refuses a key that exists, so the old "Data" has to go first. Everything that
    // earlier steps put under it goes too.
    RemoveProperty(savegame, "Data");
    AddProperty(savegame, "Data", ParseJson(KDataOfVersion7));
}

// Starts with no decorations chosen. "Quests" is there because Migration7 wrote it.
template <>
void Migration8::Migrate(Json& savegame) const {
    AddProperty(Section(savegame, "Quests"), "LevelAppliedDecorations", Json::object());
}

} // namespace Driftwood
