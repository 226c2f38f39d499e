/*
 * Reads the quest chain from its config and refuses an entry that breaks a rule, so others can
 * rely on ascending ids and on kinds and levels that don't repeat within a quest. Terms are turned
 * into texts while reading. The resource kinds come first, because the goals are checked against
 * them. Then the quests are sorted by target level and read one by one, each with its goals and
 * drops.
 */
#include "meta/quests/QuestsConfig.h"

#include "platform/assets/ConfigReader.h"
#include "platform/text/Localization.h"

#include <climits>
#include <map>
#include <set>

namespace Driftwood {
namespace {

std::string ReadText(const ConfigReader& term) {
    const std::string* text = TryLocalize(term.As<std::string>());
    // Fail() must not return, because the pointer is dereferenced right after it.
    if (!text) term.Fail("expected a term of assets/text");
    return *text;
}

QuestData::Pages ReadPages(const ConfigReader& terms) {
    QuestData::Pages pages;
    for (const ConfigReader& term : terms.Items()) pages.push_back(ReadText(term));
    return pages;
}

QuestItemType ReadItemType(const ConfigReader& row) {
    return row["_questItemType"].AsEnum(QuestItemType::WaterPouch);
}

QuestResourceLevelMapping ReadMapping(const ConfigReader& row) {
    // The struct's own initial values serve as fallbacks: a row with only a level drops 1 to 3 and
    // has a capacity of 0.
    const QuestResourceLevelMapping defaults;
    return {row["_level"].InRange(1, INT_MAX), row.Get("_minAmount", defaults.MinAmount),
            row.Get("_maxAmount", defaults.MaxAmount), row.Get("_capacity", defaults.Capacity)};
}

} // namespace

QuestsConfig::QuestsConfig(const ConfigReader& reader, const IItemCatalog& catalog)
    : _questIntroDialog(ReadPages(reader["_questIntroDialog"])),
      _questTutorialDialog(ReadPages(reader["_questTutorialDialog"])),
      _questCompleteTutorialDialog(ReadPages(reader["_questCompleteTutorialDialog"])),
      _questResourcesTutorialDialog(ReadPages(reader["_questResourcesTutorialDialog"])),
      _oneResourcePayment(CurrencyItemDto::Read(reader["_oneResourcePayment"], catalog)) {
    for (const ConfigReader& row : reader["_questItemConfigs"].Items()) {
        const QuestItemSettings item{ReadItemType(row), row.Get<Sprite>("_icon"), ReadText(row["_name"]),
                                     row.Get<TileSettings>("_tileSettings")};
        if (!_questItems.TryAdd(item.QuestItemType, item)) row["_questItemType"].Fail("expected each kind only once");
    }
    // Last, because ReadGoals() looks up the kinds in _questItems.
    ReadQuests(reader["_quests"], catalog);
}

std::vector<int> QuestsConfig::GetPastQuestIDs(int currentQuestId) const {
    std::vector<int> ids;
    // Strictly below: for quest 6 among 1, 3, 6 and 8 the result is 1 and 3. The given id needn't
    // exist itself.
    for (const auto& [id, quest] : _quests)
        if (id < currentQuestId) ids.push_back(id);
    return ids;
}

void QuestsConfig::ReadQuests(const ConfigReader& list, const IItemCatalog& catalog) {
    // Sorts the rows, so their order in the file matters only between quests with the same target
    // level. A multimap keeps both of those, in the file's order.
    std::multimap<int, ConfigReader> rowsByTargetLevel;
    for (const ConfigReader& row : list.Items())
        rowsByTargetLevel.emplace(row["_reachLevelNumber"].InRange(1, INT_MAX), row);

    // Below the lowest allowed id, so that a first quest with id 0 passes.
    int previousId = -1;
    for (const auto& [targetLevel, row] : rowsByTargetLevel) {
        const int id = row["_id"].InRange(0, INT_MAX);
        // Compares with the previous id and replaces it in one step. Ids 1, 3, 2 along rising
        // levels fail at the last, since 2 <= 3; a repeated id fails too. QuestInitializerModel
        // needs this order to find the next quest.
        if (id <= std::exchange(previousId, id))
            row["_id"].Fail("expected unique ids that rise with the target levels");
        const auto side = [&row](const char* field) { return row[field].AsEnum(DialogCharacterPosition::Left); };
        _quests[id] = {
            .ID = id,
            .QuestGoalType = row["_questGoalType"].AsEnum(QuestGoalType::ReachLevel),
            .ReachLevelNumber = targetLevel,
            .ResourcesNeeded = ReadGoals(row["_resourcesNeeded"]),
            .Description = ReadText(row["_description"]),
            .IntroductionDialogPosition = side("_introductionDialogPosition"),
            .IntroductionDialog = ReadPages(row["_introductionDialog"]),
            .IntroductionDialogOnPOIPosition = side("_introductionDialogOnPOIPosition"),
            .IntroductionDialogOnPOI = ReadPages(row["_introductionDialogOnPOI"]),
            .IntroductionDialogOnReachLevelPosition = side("_introductionDialogOnReachLevelPosition"),
            .IntroductionDialogOnReachLevel = ReadPages(row["_introductionDialogOnReachLevel"]),
            .CompletionDialogPosition = side("_completionDialogPosition"),
            .CompletionDialog = ReadPages(row["_completionDialog"]),
            .CompletionDialogAfterAnimationPosition = side("_completionDialogAfterAnimationPosition"),
            .CompletionDialogAfterAnimation = ReadPages(row["_completionDialogAfterAnimation"]),
            .Photo = row.Get<Sprite>("_photo"),
            .DecorationOptions = row.Get<std::vector<Sprite>>("_decorationOptions"),
            .Rewards = ItemDto::ReadList(row["_rewards"], catalog),
        };
    }
}

std::vector<QuestResourcesNeeded> QuestsConfig::ReadGoals(const ConfigReader& list) const {
    std::vector<QuestResourcesNeeded> goals;
    // Starts empty for each quest: another quest may need the same kind again.
    std::set<QuestItemType> kinds;
    // Shared by all goals of the quest, since QuestModel keeps one drop per level. If Banana drops
    // in level 12, a Rope drop in 12 fails.
    std::set<int> levels;
    for (const ConfigReader& row : list.Items()) {
        // The reference is used for this row only, as the next emplace_back() may move the
        // elements. An amount of at least 1 keeps a goal from being reached with nothing
        // collected.
        QuestResourcesNeeded& goal = goals.emplace_back(ReadItemType(row), row["_amount"].InRange(1, INT_MAX));
        // Without this check, a look-up such as GetQuestResourceIcon() would throw only later,
        // when the kind is shown.
        if (!_questItems.Contains(goal.QuestItemType))
            row["_questItemType"].Fail("expected a kind of _questItemConfigs");
        if (!kinds.insert(goal.QuestItemType).second)
            row["_questItemType"].Fail("expected each kind only once a quest");
        for (const ConfigReader& drop : row["_questResourceLevelMappings"].Items()) {
            const int level = goal.QuestResourceLevelMappings.emplace_back(ReadMapping(drop)).Level;
            if (!levels.insert(level).second) drop["_level"].Fail("expected each level only once a quest");
        }
    }
    return goals;
}

} // namespace Driftwood
