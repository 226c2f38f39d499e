#pragma once

#include "economy/items/ItemDto.h"
#include "foundation/dialogs/IDialogsService.h"
#include "foundation/extensions/IntRange.h"
#include "meta/quests/QuestItemType.h"
#include "platform/assets/Sprite.h"

#include <string>
#include <vector>

namespace Driftwood {

enum class QuestGoalType { CollectResources, ReachLevel };

/// One level in which a resource drops.
struct QuestResourceLevelMapping {
    IntRange MinMaxDropAmount() const { return {MinAmount, MaxAmount}; }

    int Level = 0;
    /// How many resources one play puts on the board.
    int MinAmount = 1;
    int MaxAmount = 3;
    /// How many the level yields over all plays.
    int Capacity = 0;
};

struct QuestResourcesNeeded {
    Driftwood::QuestItemType QuestItemType{};
    int Amount = 0;
    std::vector<QuestResourceLevelMapping> QuestResourceLevelMappings;
};

/// One quest of the chain. Its description and its pages are texts, ready to be shown.
struct QuestData {
    using Pages = std::vector<std::string>;

    int ID = 0;
    Driftwood::QuestGoalType QuestGoalType{};
    /// The quest can be completed once this level has been won.
    int ReachLevelNumber = 0;
    /// In display order. No kind and no level occurs twice.
    std::vector<QuestResourcesNeeded> ResourcesNeeded;
    std::string Description;

    DialogCharacterPosition IntroductionDialogPosition{};
    Pages IntroductionDialog;
    /// With the camera on the quest's building.
    DialogCharacterPosition IntroductionDialogOnPOIPosition{};
    Pages IntroductionDialogOnPOI;
    /// Back at the castaway.
    DialogCharacterPosition IntroductionDialogOnReachLevelPosition{};
    Pages IntroductionDialogOnReachLevel;
    /// Before the choice of decoration.
    DialogCharacterPosition CompletionDialogPosition{};
    Pages CompletionDialog;
    DialogCharacterPosition CompletionDialogAfterAnimationPosition{};
    Pages CompletionDialogAfterAnimation;

    Sprite Photo;
    std::vector<Sprite> DecorationOptions;
    std::vector<ItemDto> Rewards;
};

} // namespace Driftwood
