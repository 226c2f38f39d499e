/*
 * Tells what the running game shows and what a player could tap. Models and services come from the
 * innermost container, while controls, tiles and labels are read from the stage as it is arranged
 * at the time of the call. Reachable() is the base of Targets() and TapPointOf(): it runs the hit
 * test at points of each area, so a covered control is not reported. The stage gives points from
 * the bottom, and the public methods flip them before they return.
 */
#include "driver/Driver.h"

#include "app/Contexts.h"
#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/panels/IPanelManagementService.h"
#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileView.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"
#include "platform/text/Label.h"
#include "presentation/progress/IAnimationProgressModel.h"
#include "tutorials/pages/TutorialView.h"

namespace Driftwood {
namespace {

/// The owning view's class and the field, both found by looking up the tree.
std::string NameOf(const Node& node) {
    // The nearest name with a leading underscore on the way up. Once it is found, the names above
    // no longer matter and just the view is looked for.
    std::string field;
    for (const Node* above = &node; above; above = above->Parent()) {
        const std::string& name = above->Name();
        // A name that holds a slash is already complete and is returned as it is, as long as no
        // field was found below it.
        if (field.empty() && name.find('/') != std::string::npos) return name;
        // A view that is itself the control goes by the field of the view around it.
        const IView* view = above == &node ? nullptr : above->Get<IView>();
        // typeid looks at the object and not at IView, so the concrete class is named, as in
        // "PowerUpBarView/_bombPowerUpButtonView".
        if (view) return SimpleName(typeid(*view)) + "/" + field;
        if (field.empty() && name.starts_with('_')) field = name;
    }
    // No view stands above, so the field goes alone; it is empty if no name fitted.
    return field;
}

/// Tries the middle of the hit area first, then a grid over it.
std::optional<Vec2> ReachablePoint(std::span<const PlacedNode> arranged, const PlacedNode& area) {
    const Handle<Node> handler = HandlerNodeOf<IPointerHandler>(area.Source);
    // What is clipped away cannot be tapped, so just the visible part is searched.
    const Rect bounds = area.Where.LocalToScreen.BoundsOf(area.Where.LocalRect).Intersection(area.Clip);
    // Less than a pixel in either direction leaves nothing to aim at.
    if (bounds.Size().x < 1 || bounds.Size().y < 1) return std::nullopt;
    // The order sets the preference: the middle comes first, then the rest of the middle row, then
    // the other rows, 25 points in all.
    constexpr std::array KFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : KFractions)
        for (const float x : KFractions) {
            const Vec2 exact = bounds.PointAt({x, y});
            // The tested point is the rounded one that is returned, so the later tap meets the
            // same result.
            const Vec2 pixel{std::round(exact.x), std::round(exact.y)};
            // Compares handlers and not nodes: a part of the control itself may lie in front, but
            // anything that leads to another handler rules the point out.
            if (HandlerNodeOf<IPointerHandler>(Stage::FrontmostAt(arranged, pixel)) == handler) return pixel;
        }
    return std::nullopt;
}

/// Those of the handlers that `wanted` picks, each with a point that reaches it.
std::vector<std::pair<Node*, Vec2>> Reachable(Stage& stage, const std::function<bool(const Node&)>& wanted) {
    const std::span<const PlacedNode> arranged = stage.Arrange();
    std::vector<PlacedNode> areas;
    // Nodes that do not catch the pointer are left out of the hit test, so a decoration in front
    // of a control does not hide it.
    std::ranges::copy_if(arranged, std::back_inserter(areas), &PlacedNode::CatchesPointer);
    std::vector<std::pair<Node*, Vec2>> reachable;
    for (const PlacedNode& area : areas) {
        Node* handler = HandlerNodeOf<IPointerHandler>(area.Source).Get();
        // Skips a further area of the handler just found, so a control with several adjoining
        // areas is listed once. Only finds are remembered, so if its first area is covered, the
        // next one still gets a try.
        if (!handler || !wanted(*handler) || (!reachable.empty() && reachable.back().first == handler)) continue;
        if (const auto point = ReachablePoint(areas, area)) reachable.emplace_back(handler, *point);
    }
    return reachable;
}

// The tile must have a spawned view, so this is for tiles of a running level.
const Node& NodeOf(const Driver& driver, const ITileModel& tile) {
    return driver.TryResolve<ITileViewPool>()->SpawnedViews().at(&tile)->Transform();
}

} // namespace

Container* Driver::InnermostContainer() const {
    const Node* scene = _engine->Scenes().RootOf(_engine->Scenes().ActiveScene());
    const Contexts& contexts = Contexts::Instance();
    // Goes from the inside out: the active scene's container, then the savegame's, then the
    // root's. During loading a scene may have none, and the next one out answers.
    for (const ContainerContext* context :
         {scene ? scene->Get<ContainerContext>() : nullptr, contexts.Savegame.Get(), contexts.Root.Get()})
        if (context) return &context->GetContainer();
    return nullptr;
}

std::string Driver::Scene() const {
    // The scene's number is the index into these names; a number outside them throws.
    return std::array{"Root", "Loading", "Main", "Gameplay"}.at(_engine->Scenes().ActiveScene());
}

bool Driver::IsBusy() const {
    const auto* blocker = TryResolve<IRaycastBlockerService>();
    const auto* animations = TryResolve<IAnimationProgressModel>();
    const auto* bubble = TryResolve<TutorialView>();
    // Each source may be missing in the current scene and then counts as idle. One busy source is
    // enough.
    return (blocker && blocker->IsBlocked()) || (animations && animations->AnyAnimationInProgress().Value()) ||
           (bubble && bubble->IsAnimating());
}

std::vector<std::string> Driver::Panels() const {
    std::vector<std::string> names;
    if (const auto* panels = TryResolve<IPanelManagementService>())
        for (const PanelType panel : panels->OpenPanels()) names.push_back(panel.Name());
    return names;
}

bool Driver::IsOpen(std::string_view panel) const {
    // Compares whole names, such as "LevelWinPanelView".
    return std::ranges::count(Panels(), panel) > 0;
}

std::vector<Driver::Target> Driver::Targets() const {
    std::vector<Target> targets;
    // Handlers that catch the pointer without being something to tap are left out. The lookup
    // cannot be null, as Reachable() passes in handler nodes.
    const auto isControl = [](const Node& node) { return node.Get<IPointerHandler>()->IsTapTarget(); };
    for (const auto& [node, point] : Reachable(_engine->World(), isControl))
        targets.push_back({NameOf(*node), Flip(point)});
    return targets;
}

std::optional<Vec2> Driver::FindTarget(std::string_view name, size_t index) const {
    for (const Target& target : Targets())
        if (target.Name == name && index-- == 0) return target.Point;
    return std::nullopt;
}

std::vector<ITileModel*> Driver::BoardTiles() const {
    const auto* board = TryResolve<IGameBoardModel>();
    return board ? board->TileList() : std::vector<ITileModel*>{};
}

std::vector<ITileModel*> Driver::BarTiles() const {
    const auto* bar = TryResolve<IMatchBarModel>();
    return bar ? bar->Tiles() : std::vector<ITileModel*>{};
}

std::optional<Vec2> Driver::TapPointOf(const ITileModel& tile) const {
    // The model is asked first: a tile that would ignore the tap has no tap point, however visible
    // it is.
    if (!tile.GetIsSelectable() || tile.InteractionDisabled()) return std::nullopt;
    const Node& node = NodeOf(*this, tile);
    // Matches this one node by address. Nothing is found while something else covers the tile, for
    // instance a panel.
    const auto found = Reachable(_engine->World(), [&node](const Node& handler) { return &handler == &node; });
    return found.empty() ? std::nullopt : std::optional{Flip(found.front().second)};
}

Vec2 Driver::PositionOf(const ITileModel& tile) const {
    // Unlike TapPointOf(), this also answers for a tile that is covered or cannot be selected.
    return Flip(ScreenPositionOf(NodeOf(*this, tile)));
}

std::vector<Driver::Text> Driver::Texts() const {
    std::vector<Text> texts;
    for (const PlacedNode& placed : _engine->World().Arrange()) {
        const Label* label = placed.Source->Get<Label>();
        // A label counts as seen if it is enabled, has text and is not fully transparent. The two
        // alphas are multiplied, so either one at zero hides it.
        if (!label || !label->Enabled() || label->Text().empty() || placed.Where.Alpha * label->Alpha() <= 0) continue;
        // A label that is partly clipped still counts; one wholly outside its clip does not.
        if (placed.Where.LocalToScreen.BoundsOf(placed.Where.LocalRect).Overlaps(placed.Clip))
            texts.push_back({NameOf(*placed.Source), label->Text()});
    }
    return texts;
}

std::optional<std::string> Driver::TextOf(std::string_view name) const {
    // Gathers the texts anew on each call, so the answer fits the current frame; it is empty if no
    // visible label has that name.
    for (const Text& text : Texts())
        if (text.Name == name) return text.Value;
    return std::nullopt;
}

} // namespace Driftwood
