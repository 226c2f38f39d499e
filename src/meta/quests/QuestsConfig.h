/*
 * Declares the quest chain as read from the config. The constructor does the reading and checking,
 * and no method changes the data afterwards, so references and pointers into it stay good as long
 * as the object lives.
 */
#pragma once

#include "meta/quests/IQuestsConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// In the file, descriptions, names and pages are terms.
class QuestsConfig final : public Implements<IQuestsConfig> {
public:
    // The catalog is needed to read the payment and the quests' rewards.
    QuestsConfig(const ConfigReader& reader, const IItemCatalog& catalog);

    const OrderedMap<int, QuestData>& Quests() const override { return _quests; }
    const OrderedMap<QuestItemType, QuestItemSettings>& QuestItems() const override { return _questItems; }
    const QuestData::Pages& QuestFirstTutorialDialog() const override { return _questTutorialDialog; }
    const QuestData::Pages& QuestCompleteTutorialDialog() const override { return _questCompleteTutorialDialog; }
    const QuestData::Pages& QuestIntroDialog() const override { return _questIntroDialog; }
    const QuestData::Pages& QuestResourcesTutorialDialog() const override { return _questResourcesTutorialDialog; }
    const CurrencyItemDto& OneResourcePayment() const override { return _oneResourcePayment; }
    std::vector<int> GetPastQuestIDs(int currentQuestId) const override;

private:
    void ReadQuests(const ConfigReader& list, const IItemCatalog& catalog);
    // Checks the kinds against _questItems, which must be filled before.
    std::vector<QuestResourcesNeeded> ReadGoals(const ConfigReader& list) const;

    OrderedMap<int, QuestData> _quests;
    OrderedMap<QuestItemType, QuestItemSettings> _questItems;
    // These pages hold texts, not terms: they are resolved once, while reading.
    QuestData::Pages _questIntroDialog;
    QuestData::Pages _questTutorialDialog;
    QuestData::Pages _questCompleteTutorialDialog;
    QuestData::Pages _questResourcesTutorialDialog;
    CurrencyItemDto _oneResourcePayment;
};

} // namespace Driftwood
