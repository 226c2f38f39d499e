#pragma once

#include "tutorials/TutorialId.h"

#include <string>
#include <vector>

namespace Driftwood {

enum class TutorialType { LevelTutorial, Custom };

/// What ends a page.
enum class StepType { TileClick, TapToContinue, ModelControl, TapAnywhere };

/// One page of the speech bubble.
struct TutorialStepSettings {
    enum class DialogPosition { Top, Middle, Bottom };

    static TutorialStepSettings Read(const ConfigReader& reader);

    /// The page's text. A term that has none shows itself in angle brackets.
    std::string DescriptionTerm() const;

    std::string Term;
    Driftwood::StepType StepType{};
    DialogPosition Position{};
    int OffsetPositionBy = 0;
    bool ShouldHideMatchBar = false;
    /// The steps during which the page shows. Never empty.
    std::vector<int> Steps;
};

struct TutorialSettings {
    static TutorialSettings Read(const ConfigReader& reader);

    /// The first page that lists the step; null if none does.
    const TutorialStepSettings* TryGetTutorialStep(int step) const;
    /// The largest step that a page lists.
    int LastStep() const;

    TutorialId Id{};
    TutorialType Type{};
    /// Only for a level tutorial.
    std::string LevelId;
    /// Never empty.
    std::vector<TutorialStepSettings> Pages;
};

} // namespace Driftwood
