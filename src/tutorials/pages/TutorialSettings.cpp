/*
 * Reads tutorials and their pages from the configuration and answers which page belongs to a step.
 * Both Read functions reject empty lists, and LastStep relies on that.
 */
#include "tutorials/pages/TutorialSettings.h"

#include "platform/assets/ConfigReader.h"
#include "platform/text/Localization.h"

namespace Driftwood {

TutorialStepSettings TutorialStepSettings::Read(const ConfigReader& reader) {
    TutorialStepSettings page{
        .Term = reader.Get<std::string>("_descriptionTerm", {}),
        .StepType = reader["_stepType"].AsEnum(StepType::TapAnywhere),
        .Position = reader["_textPosition"].AsEnum(DialogPosition::Bottom),
        .OffsetPositionBy = reader.Get("_offsetPositionBy", 0),
        .ShouldHideMatchBar = reader.Get("_hideMatchBar", false),
        .Steps = reader.Get<std::vector<int>>("_steps"),
    };
    // LastStep takes the maximum of this list, which is undefined for an empty one.
    if (page.Steps.empty()) reader["_steps"].Fail("expected at least one step");
    return page;
}

std::string TutorialStepSettings::DescriptionTerm() const {
    // Without a term there is no text at all, rather than a pair of empty brackets.
    if (Term.empty()) return {};
    const std::string* text = TryLocalize(Term);
    return text ? *text : "<" + Term + ">";
}

TutorialSettings TutorialSettings::Read(const ConfigReader& reader) {
    TutorialSettings tutorial{
        .Id = ReadTutorialId(reader["_id"]),
        .Type = reader["_type"].AsEnum(TutorialType::Custom),
        .Pages = reader.Get<std::vector<TutorialStepSettings>>("_pages"),
    };
    // Read for level tutorials alone; a custom one keeps the default.
    if (tutorial.Type == TutorialType::LevelTutorial) tutorial.LevelId = reader.Get<std::string>("_levelId");
    if (tutorial.Pages.empty()) reader["_pages"].Fail("expected at least one page");
    return tutorial;
}

// The result points into Pages, so it is valid only while that vector stays unchanged.
const TutorialStepSettings* TutorialSettings::TryGetTutorialStep(int step) const {
    for (const TutorialStepSettings& page : Pages)
        if (std::ranges::find(page.Steps, step) != page.Steps.end()) return &page;
    return nullptr;
}

// The steps need not be sorted: pages with {0, 1} and {5, 3} give 5. Starting from the first
// listed step needs a page that has one.
int TutorialSettings::LastStep() const {
    int last = Pages.front().Steps.front();
    for (const TutorialStepSettings& page : Pages) last = std::max(last, std::ranges::max(page.Steps));
    return last;
}

} // namespace Driftwood
