/*
 * Sets the common settings panel up for the map, with the lower paper and a plain title; the quit
 * button stays hidden, as the base leaves it.
 */
#pragma once

#include "foundation/localization/ScriptLocalization.h"
#include "levelflow/settings/SettingsPanelPresenter.h"

namespace Driftwood {

class MainScreenSettingsPanelPresenter final : public SettingsPanelPresenter {
public:
    using SettingsPanelPresenter::SettingsPanelPresenter;

private:
    void InitializeView() override {
        SettingsPanelPresenter::InitializeView();
        View().SetSize(true);
        View().SetHeader(ScriptLocalization::settings());
    }
};

} // namespace Driftwood
