#pragma once

#include "gameplay/tiles/TileSettings.h"
#include "meta/quests/QuestData.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

struct QuestItemSettings {
    Driftwood::QuestItemType QuestItemType{};
    /// For panels, counters and flying icons.
    Sprite Icon;
    std::string Name;
    /// For the board's tiles and the map's badges.
    Driftwood::TileSettings TileSettings;
};

/// The quest chain as it was authored. A look-up that finds nothing throws.
class IQuestsConfig {
public:
    virtual ~IQuestsConfig() = default;

    /// By id, in the order of the chain: ids and target levels ascend.
    virtual const OrderedMap<int, QuestData>& Quests() const = 0;
    virtual const OrderedMap<QuestItemType, QuestItemSettings>& QuestItems() const = 0;

    virtual const QuestData::Pages& QuestFirstTutorialDialog() const = 0;
    virtual const QuestData::Pages& QuestCompleteTutorialDialog() const = 0;
    /// What the castaway says on landing.
    virtual const QuestData::Pages& QuestIntroDialog() const = 0;
    virtual const QuestData::Pages& QuestResourcesTutorialDialog() const = 0;
    /// The price of one missing resource.
    virtual const CurrencyItemDto& OneResourcePayment() const = 0;

    Sprite GetQuestResourceIcon(QuestItemType questItemType) const { return QuestItems().At(questItemType).Icon; }
    Sprite GetQuestPhoto(int id) const { return Quests().At(id).Photo; }
    Sprite GetDecorationSprite(int questId, int decorationIndex) const {
        return Quests().At(questId).DecorationOptions.at(static_cast<size_t>(decorationIndex));
    }
    const std::string& GetDescription(int id) const { return Quests().At(id).Description; }
    virtual std::vector<int> GetPastQuestIDs(int currentQuestId) const = 0;
};

} // namespace Driftwood
