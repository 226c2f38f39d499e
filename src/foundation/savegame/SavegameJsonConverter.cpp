/*
 * Converts a Savegame to JSON text and back. The VisitFields overloads name each record's fields
 * once; Write and Read both walk them, choosing by type between record, map, time and plain value,
 * and calling themselves for what lies inside. A field added to an overload is therefore written
 * and read without further code. Reading starts from a default Savegame and overwrites what the
 * text contains; it neither checks the version nor migrates.
 */
#include "foundation/savegame/SavegameJsonConverter.h"

#include "foundation/savegame/JObjectExtensions.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

using JObjectExtensions::ToValue;

// Ignores const, so that one overload serves Write, which passes const records, and Read, which
// passes mutable ones.
template <class T, class TRecord>
concept Is = std::is_same_v<std::remove_const_t<T>, TRecord>;

// Each record's keys in the order of the file, once for both reading and writing.

void VisitFields(Is<CurrenciesSavegame> auto& record, auto visit) {
    visit("Currencies", record.Currencies);
}

void VisitFields(Is<EnergySavegame> auto& record, auto visit) {
    visit("CurrentAmount", record.CurrentAmount);
    visit("RefillStartedUtc", record.RefillStartedUtc);
    visit("DiscountedEnergyFinishUtc", record.DiscountedEnergyFinishUtc);
}

void VisitFields(Is<PowerUpsSavegame> auto& record, auto visit) {
    visit("InventoryAmount", record.InventoryAmount);
}

void VisitFields(Is<LevelProgress> auto& record, auto visit) {
    visit("BestTime", record.BestTime);
    visit("BestScore", record.BestScore);
    visit("MaxCombo", record.MaxCombo);
    visit("MaxStars", record.MaxStars);
}

void VisitFields(Is<ProgressSavegame> auto& record, auto visit) {
    visit("CurrentLevel", record.CurrentLevel);
    visit("HighestCompletedLevel", record.HighestCompletedLevel);
    visit("LevelProgress", record.LevelProgress);
    visit("HighestCollectedStarReward", record.HighestCollectedStarReward);
}

void VisitFields(Is<TutorialSavegame> auto& record, auto visit) {
    visit("TutorialProgress", record.TutorialProgress);
    visit("MatchBarTutorialComplete", record.MatchBarTutorialComplete);
}

void VisitFields(Is<FlagsSavegame> auto& record, auto visit) {
    visit("IntroAnimationPlayed", record.IntroAnimationPlayed);
    visit("RateUsTriggered", record.RateUsTriggered);
    visit("RateUsReviewTriggered", record.RateUsReviewTriggered);
}

void VisitFields(Is<AnalyticsSavegame> auto& record, auto visit) {
    visit("SessionTimeoutStartedUtc", record.SessionTimeoutStartedUtc);
    visit("LastSessionNumber", record.LastSessionNumber);
}

void VisitFields(Is<QuestsSavegame> auto& record, auto visit) {
    visit("Current", record.Current);
    visit("ResourcesCollected", record.ResourcesCollected);
    visit("LevelResourceStash", record.LevelResourceStash);
    visit("IsComplete", record.IsComplete);
    visit("ResourcesGatheredBeforeTargetLevel", record.ResourcesGatheredBeforeTargetLevel);
    visit("LevelAppliedDecorations", record.LevelAppliedDecorations);
}

// State goes through as an enum, which is stored as its number.
void VisitFields(Is<ProgressionOfferSavegame> auto& record, auto visit) {
    visit("State", record.State);
    visit("StartTime", record.StartTime);
}

void VisitFields(Is<IapSavegame> auto& record, auto visit) {
    visit("PurchasedIapIdToAmount", record.PurchasedIapIdToAmount);
    visit("ProgressionOffers", record.ProgressionOffers);
}

void VisitFields(Is<SavegameData> auto& record, auto visit) {
    visit("Currencies", record.Currencies);
    visit("Energy", record.Energy);
    visit("PowerUpsSavegame", record.PowerUpsSavegame);
    visit("Progress", record.Progress);
    visit("Tutorial", record.Tutorial);
    visit("Flags", record.Flags);
    visit("Analytics", record.Analytics);
    visit("Quests", record.Quests);
    visit("Iaps", record.Iaps);
}

void VisitFields(Is<SavegameMetadata> auto& record, auto visit) {
    visit("CreatedUtc", record.CreatedUtc);
    visit("UpdatedUtc", record.UpdatedUtc);
    visit("TotalPlayTime", record.TotalPlayTime);
}

void VisitFields(Is<Savegame> auto& record, auto visit) {
    visit("Id", record.Id);
    visit("Version", record.Version);
    visit("Data", record.Data);
    visit("Medadata", record.Medadata);
}

// A type is a record if a VisitFields overload accepts it. Overloads have to stand above this
// line: they are in an unnamed namespace, where a later one would not be found from here.
template <class T>
concept Record = requires(T& record) { VisitFields(record, [](const char*, auto&) {}); };

// Recognises OrderedMap by its nested Entry type, whatever its value type is.
template <class T>
concept Map = requires { typename T::Entry; };

template <class T>
concept Time = Is<T, DateTime> || Is<T, TimeSpan>;

// Builds the JSON for a value of any supported type. The order of the branches matters only in
// that the last one takes what is left: bool, int, string and enum, which the JSON library
// converts by itself.
template <class T>
Json Write(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        VisitFields(value, [&object](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        // JSON allows only text as a key, so level 12 is stored as "12"; ReadKey turns it back.
        for (const auto& [key, entry] : value) object[std::to_string(key)] = Write(entry);
        return object;
    } else if constexpr (Time<T>) {
        // The text must be one that T::Parse accepts, since Read takes it back that way.
        return value.ToString();
    } else if constexpr (std::is_floating_point_v<T>) {
        // JSON has no word for the infinite. By way of its text, a float keeps its few digits: 12.3, not 12.3000002.
        return std::isfinite(value) ? ParseJson(fmt::to_string(value)).template get<double>() : 0.0;
    } else {
        return value;
    }
}

int ReadKey(const std::string& text) {
    int key = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number that fits an int: "12" and "-3" pass, while "12a", an
    // empty key and "99999999999" throw.
    if (std::from_chars(text.data(), end, key) != std::from_chars_result{end, {}})
        throw std::runtime_error("the key is no integer");
    return key;
}

/// Calls `read` for each member, and puts the member's name before what that throws.
void ReadMembers(const Json& object, const std::function<void(const std::string&, const Json&)>& read) {
    // A null record or map counts as absent and leaves the value as it was. A null number, text or
    // time doesn't come through here and throws.
    if (object.is_null()) return;
    if (!object.is_object()) throw std::runtime_error("expected an object");
    for (const auto& [name, member] : object.items()) {
        try {
            read(name, member);
        } catch (const std::exception& error) {
            // Each level of nesting adds its name in front, so a bad level ends up as "Data:
            // Progress: CurrentLevel: 3.5 is no 32-bit integer".
            throw std::runtime_error(name + ": " + error.what());
        }
    }
}

// Fills `value` in place from the JSON, the counterpart of Write. What the JSON doesn't mention
// keeps its present content, so the caller decides the defaults by what it passes in.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        ReadMembers(json, [&value](const std::string& name, const Json& member) {
            // Goes through all fields for each member and reads the one whose name matches. A name
            // that matches none has no effect, and the order in the file doesn't matter.
            VisitFields(value, [&](const char* key, auto& field) {
                if (name == key) Read(member, field);
            });
        });
    } else if constexpr (Map<T>) {
        // Indexing creates the entry before it is read, so a record given as {} or null still gets
        // an entry with default fields.
        ReadMembers(json, [&value](const std::string& name, const Json& entry) { Read(entry, value[ReadKey(name)]); });
    } else if constexpr (Time<T>) {
        const std::optional<T> time = T::Parse(ToValue<std::string>(json));
        if (!time) throw std::runtime_error(JsonText(json) + " is no time");
        value = *time;
    } else if constexpr (std::is_enum_v<T>) {
        // Any 32-bit number is accepted, even one without a named enumerator, so code that uses
        // the value has to expect that.
        value = static_cast<T>(ToValue<int>(json));
    } else {
        value = ToValue<T>(json);
    }
}

} // namespace

std::string SavegameJsonConverter::Serialize(const Savegame& savegame) const {
    return JsonText(Write(savegame), _indented ? 2 : -1);
}

Savegame SavegameJsonConverter::Deserialize(const std::string& savegameJsonString) const {
    // The defaults are those of the structs, not of their Create functions: without
    // "CurrentAmount" the energy is 0, and without "InventoryAmount" the map is empty. If reading
    // throws, this half-filled object is dropped and the caller gets nothing.
    Savegame savegame;
    Read(ParseJson(savegameJsonString), savegame);
    return savegame;
}

} // namespace Driftwood
