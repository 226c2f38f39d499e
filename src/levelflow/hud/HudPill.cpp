/*
 * Assembles the parts that the HUD's counters have in common and returns references to those that
 * a view needs later. The nodes belong to the tree under the given node, so the result is valid
 * only while that tree is.
 */
#include "levelflow/hud/HudPill.h"

#include "platform/ui/Kit.h"

namespace Driftwood {

HudPill HudPill::Build(Node& node, Sprite icon, std::string textName) {
    Node& capsule = Kit::AddImage(node, "ui/pill", Place::Fill({44, 18, 14, 18})).Transform();
    Node& well = capsule.AddChild(Place::Fill(Insets::All(10)));
    Label& text = Kit::AddLabel(node, std::move(textName), {}, Theme::KNumber, Place::Fill({120, 26, 94, 26}));
    Node& picture = Kit::AddIcon(node, icon, Place::Left({58, 0}, Vec2::All(116))).Transform();

    // Fills the whole node, so that a tap needn't hit the small plus at the right end.
    Node& button = node.AddChild("_button", Place::Fill());
    ButtonParts plus =
        Kit::BuildButton(button.AddChild(Place::Right({-44, 0}, Vec2::All(88))), {.Icon = "icons/plus", .Round = true});
    plus.PressedOffset = {0, -6};
    return {well, text, picture, button.Add<ReactiveButton>(plus)};
}

} // namespace Driftwood
