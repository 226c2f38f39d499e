/*
 * Pins the JSON text of the savegame by reading it and writing it back through a converter. A
 * played game must survive unchanged, other spellings must end up as the same text, and numbers
 * that JSON or a float cannot hold must still leave a file that loads. The tests make a TestEngine
 * first, because the converter takes a global platform provider and the platform decides whether
 * the text is indented.
 */
#include "foundation/providers/PlatformProvider.h"
#include "foundation/savegame/SavegameJsonConverter.h"
#include "platform/core/Json.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

// Compared character by character, so key order and number format count: level 2 stands before
// level 1, 60.0 keeps its decimal, and half a second is .5 in a date while TotalPlayTime has seven
// digits.
constexpr std::string_view KPlayedGame =
    R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Version":8,"Data":{"Currencies":{"Currencies":{"0":250}},)"
    R"("Energy":{"CurrentAmount":41,"RefillStartedUtc":"2024-05-01T09:30:12.5+00:00",)"
    R"("DiscountedEnergyFinishUtc":"0001-01-01T00:00:00+00:00"},)"
    R"("PowerUpsSavegame":{"InventoryAmount":{"0":3,"1":0,"2":1,"3":2}},)"
    R"("Progress":{"CurrentLevel":3,"HighestCompletedLevel":2,"LevelProgress":{)"
    R"("2":{"BestTime":12.3,"BestScore":1200.5,"MaxCombo":4,"MaxStars":3},)"
    R"("1":{"BestTime":60.0,"BestScore":300.0,"MaxCombo":1,"MaxStars":1}},"HighestCollectedStarReward":4},)"
    R"("Tutorial":{"TutorialProgress":{"1":true,"3":false},"MatchBarTutorialComplete":true},)"
    R"("Flags":{"IntroAnimationPlayed":true,"RateUsTriggered":true,"RateUsReviewTriggered":false},)"
    R"("Analytics":{"SessionTimeoutStartedUtc":"9999-12-31T23:59:59.9999999+00:00","LastSessionNumber":7},)"
    R"("Quests":{"Current":0,"ResourcesCollected":{"0":5},"LevelResourceStash":{"11":2,"3":0,"5":1},)"
    R"("IsComplete":false,"ResourcesGatheredBeforeTargetLevel":true,"LevelAppliedDecorations":{"0":2}},)"
    R"("Iaps":{"PurchasedIapIdToAmount":{"4":1},)"
    R"("ProgressionOffers":{"9":{"State":1,"StartTime":"2024-05-02T00:00:00+00:00"}}}},)"
    R"("Medadata":{"CreatedUtc":"2024-04-30T08:00:00+00:00","UpdatedUtc":"2024-05-02T10:00:00+00:00",)"
    R"("TotalPlayTime":"1.00:05:12.3450000"}})";

SavegameJsonConverter Converter() {
    return SavegameJsonConverter{PlatformProvider::Instance()};
}

std::string Rewritten(std::string_view text) {
    return Converter().Serialize(Converter().Deserialize(std::string{text}));
}

TEST(SavegameFormat, WritesBackTheTextThatItRead) {
    const TestEngine engine;
    EXPECT_EQ(Rewritten(KPlayedGame), KPlayedGame);
}

TEST(SavegameFormat, IsIndentedInTheEditor) {
    const TestEngine engine{1, RuntimePlatform::Editor};
    EXPECT_EQ(Rewritten(KPlayedGame), JsonText(ParseJson(KPlayedGame), 2));
}

TEST(SavegameFormat, ReadsOtherSpellingsOfTheSameValues) {
    const TestEngine engine;
    Json other = ParseJson(KPlayedGame);
    // Null in a merge patch removes the key, so DiscountedEnergyFinishUtc is absent and reads as
    // year 1. 11:30:12.5+02:00 becomes 09:30:12.5+00:00, and the unknown keys are dropped.
    other.merge_patch(ParseJson(R"({"Unknown": [1], "Data": {
        "Currencies": {"Currencies": {"0": 250.0}},
        "Energy": {"RefillStartedUtc": "2024-05-01T11:30:12.5+02:00", "DiscountedEnergyFinishUtc": null},
        "Progress": {"TimeToCompleteLevel": {}, "LevelProgress": {"1": {"BestTime": 60}}}}})"));
    EXPECT_EQ(Rewritten(JsonText(other)), KPlayedGame);
}

TEST(SavegameFormat, ExtremeNumbersStillLoadAfterASave) {
    const TestEngine engine;
    // 1e300 is beyond a float and is cut to its maximum. Infinity has no JSON number, so BestScore
    // comes back as its default.
    Savegame savegame = Converter().Deserialize(R"({"Data":{"Progress":{"LevelProgress":{"1":{"BestTime":1e300}}}}})");
    savegame.Data.Progress.LevelProgress[1].BestScore = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Converter().Deserialize(Converter().Serialize(savegame)).Data.Progress.LevelProgress.At(1),
              (LevelProgress{.BestTime = std::numeric_limits<float>::max()}));
}

} // namespace

} // namespace Driftwood
