/*
 * A strip with replaceable text that supplies its own show and hide tweens to the panel base.
 */
#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class ToasterMessageView final : public PanelView {
public:
    ToasterMessageView(Node& node, const PanelConfigs& panels);

    void SetText(std::string_view text) { _text.SetText(text); }

protected:
    Tween CreateShowAnimation() override;
    Tween CreateHideAnimation() override;

private:
    // The image's node, and the text's parent.
    Node& _canvasGroup;
    Label& _text;
};

} // namespace Driftwood
