#pragma once

#include "meta/quests/QuestItemType.h"
#include "platform/core/OrderedMap.h"
#include "platform/di/IFactory.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

class IQuestModel;

/// What a quest still lacks, and buying all of it at once.
class IQuestMissingResourcesModel {
public:
    virtual ~IQuestMissingResourcesModel() = default;

    virtual const ReadOnlyProperty<int>& MissingResourcesAmount() const = 0;
    virtual const ReadOnlyProperty<int>& MissingResourcesCoinPrice() const = 0;
    virtual bool CanBuy() const = 0;
    /// Pays without asking CanBuy(), and fills every goal. Returns what was bought of each, zeros included.
    virtual OrderedMap<QuestItemType, int> BuyMissingResources() = 0;
};

using IQuestMissingResourcesModelFactory = IFactory<IQuestMissingResourcesModel, IQuestModel&, IDisposer&>;

} // namespace Driftwood
