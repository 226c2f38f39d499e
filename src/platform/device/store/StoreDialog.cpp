#include "platform/device/store/StoreDialog.h"

#include "platform/device/store/StoreListings.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

void ShowListing(Node& paper, const StoreListing& listing) {
    Node& well = Kit::AddImage(paper, "ui/inset", Place::Top({0, -340}, {Theme::KContentWidth, 320})).Transform();
    Kit::AddIcon(well, listing.Picture, Place::Left({160, 0}, {240, 240}));
    Kit::AddLabel(well, "_productText", listing.Title, Theme::KHeading, Place::Right({-235, 55}, {410, 140}));
    Kit::AddLabel(well, "_priceText", listing.Price, Theme::KTitle.Colored(Theme::KGold),
                  Place::Right({-235, -75}, {410, 100}));
}

Button& AddAnswer(Node& paper, std::string name, Kit::ButtonColor face, std::string_view term, float x) {
    return Kit::AddButton(paper, std::move(name), {.Face = face, .Text = Localize(term)},
                          Place::Bottom({x, 170}, {360, Theme::KButtonSize.y}));
}

} // namespace

StoreDialog::StoreDialog(Node& node, const StoreListing& listing) : View(node) {
    Kit::MakeCanvas(node, Theme::Layers::KDevice);
    Kit::AddShade(node);
    Kit::AddTapBlocker(node);

    const Kit::PanelFrame frame = Kit::AddPanelFrame(Kit::AddSafeArea(node), 940, Localize("store_dialog_title"));
    frame.Ribbon.SetSprite("ui/ribbon_blue");
    ShowListing(frame.Paper, listing);
    Kit::AddLabel(frame.Paper, "_noticeText", Localize("store_dialog_notice"), Theme::KBody,
                  Place::Top({0, -595}, {Theme::KContentWidth, 130}));

    Button& cancel = AddAnswer(frame.Paper, "_cancelButton", Kit::ButtonColor::Wood, "store_dialog_cancel", -200);
    Button& buy = AddAnswer(frame.Paper, "_buyButton", Kit::ButtonColor::Green, "store_dialog_buy", 200);
    _cancelClicks = cancel.OnClick().Subscribe([this] { _answer.TrySetResult(false); });
    _buyClicks = buy.OnClick().Subscribe([this] { _answer.TrySetResult(true); });

    frame.Paper.SetScale(0.9f);
    Tweens::Scale(frame.Paper, 1, 0.2f).SetEase(Ease::OutBack).SetUnscaled();
}

} // namespace Driftwood
