/*
 * Reads the two amounts for the minimized shop and the id of the tutorial that unlocks offers, all
 * in the constructor; the reader is not kept.
 */
#include "economy/shop/ShopConfig.h"

#include "platform/assets/ConfigReader.h"
#include "tutorials/TutorialId.h"

namespace Driftwood {

ShopConfig::ShopConfig(const ConfigReader& reader)
    : _coinPackagesAmountInMinimizedView(reader.Get<int>("_coinPackagesAmountInMinimizedView")),
      _offersAmountInMinimizedView(reader.Get<int>("_offersAmountInMinimizedView")),
      _unlockOffersAfterTutorialId(
          reader["_unlockOffersAfterTutorialId"].AsEnum(TutorialId::QuestResourceTutorial, TutorialId::Intro)) {}

} // namespace Driftwood
