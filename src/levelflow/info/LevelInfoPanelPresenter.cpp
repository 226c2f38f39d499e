/*
 * Fills the level info panel for the selected level and takes the player from there into the game.
 * A change of selection redraws everything, while each opening refreshes the quest icon alone. The
 * play button leads to a coroutine that either sends the player to the energy shop or pays,
 * animates the payment and switches the scene, in that order.
 */
#include "levelflow/info/LevelInfoPanelPresenter.h"

#include "economy/energy/EnergyFacade.h"
#include "economy/rewards/IParticlesService.h"
#include "economy/shop/IShopModel.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelsConfig.h"
#include "gameplay/score/ScoreMeterView.h"
#include "gameplay/score/StarCalculator.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "levelflow/text/Formatter.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "meta/quests/IQuestsConfig.h"

namespace Driftwood {

class ShopEnergyPanelView;

namespace {

/// Ice tiles to break, or triples to clear.
int GoalAmount(const LevelData& data) {
    // Every goal but the ice one counts matches: with three tiles to a match, 90 matchable tiles
    // make a goal of 30.
    if (data.LevelGoal != LevelGoalType::ClearAllIceTiles)
        return data.MatchableCount() / GameplayConstants::TileMatchAmount;
    return static_cast<int>(std::ranges::count(data.Elements, ElementType::IceTile, &BoardElementData::ElementType));
}

} // namespace

LevelInfoPanelPresenter::LevelInfoPanelPresenter(IViewPool<LevelInfoPanelView>& viewPool, IDisposer& disposer,
                                                 const EnergyFacade& energy, ISceneManagementService& scenes,
                                                 ILevelProgressModel& progress, const ILevelsConfig& levelsConfig,
                                                 const IQuestProvider& questProvider, const IQuestsConfig& questsConfig,
                                                 IParticlesService& particles, const IShopModel& shop)
    : PanelPresenter(viewPool, disposer),
      _energy(energy),
      _scenes(scenes),
      _progress(progress),
      _levelsConfig(levelsConfig),
      _questProvider(questProvider),
      _questsConfig(questsConfig),
      _particles(particles),
      _shop(shop) {}

void LevelInfoPanelPresenter::InitializeView() {
    LevelInfoPanelView& view = View();
    // Redraws on a change of level, so reopening the panel for the same level doesn't come through
    // here.
    _progress.SelectedLevel().Subscribe(_disposer, [this](int level) { SetupView(level); });
    // The quest can move on between two looks at the same level.
    ForType<LevelInfoPanelView>(Panels().OnBeforeOpen()).Subscribe(_disposer, [this] {
        ShowQuestResource(_progress.SelectedLevel().Value());
    });

    view.PlayButton().OnButtonClicked().Subscribe(_disposer, [this] {
        // The check ignores taps once the start is paid, so a second tap can't pay again. The task
        // is not awaited: the click handler returns while it runs on.
        if (_progress.CanStartLevel()) Play().Forget();
    });
    // The cost depends on the discount, so the label is written again whenever that starts or
    // ends, with the cost read at that moment.
    _energy.DiscountedEnergyActive().Subscribe(_disposer, [this] {
        View().PlayButton().SetText("Play\n" + Formatter::Energy(_energy.LevelEnergyCost().Amount, true));
    });
    // The cross and a tap outside the paper close the panel in the same way.
    const Stream<> closing = view.CloseButton().OnButtonClicked().Merge(view.OutsideCloseButton().OnButtonClicked());
    closing.Subscribe(_disposer, [this] { Close(); });
    OfferPermanentExtension();
}

void LevelInfoPanelPresenter::OfferPermanentExtension() {
    // Takes the first offer of this type, so the shop must list at least one: front on an empty
    // list is undefined. The callbacks below keep a reference to the offer, which must therefore
    // outlive the subscriptions.
    IOfferPackageModel& offer = *_shop.OffersByType().At(IapType::PermanentMatchBarExtension).front();
    // Hides the offer again once it can no longer be bought, for instance after the purchase.
    offer.AvailableForPurchase().Subscribe(_disposer,
                                           [this](bool available) { View().SetPermanentExtensionVisible(available); });
    View().PermanentExtensionBuyButton().OnButtonClicked().Subscribe(_disposer, [&offer] { offer.InitiatePurchase(); });
}

void LevelInfoPanelPresenter::SetupView(int level) {
    // A reference into the config, used during this call and not kept.
    const LevelData& data = _levelsConfig.GetLevelData(level).Data();
    View().SetHeader(LevelDifficultyExtensions::ToHeaderString(data.LevelDifficulty) + " " + Formatter::LevelX(level));
    View().SetGoal(Formatter::Goal(data.LevelGoal, GoalAmount(data)));
    View().SetTheme(data.LevelDifficulty);
    ShowBestResult(data);
    ShowQuestResource(level);
}

// The score and the stars come from the progress model, which answers for the selected level. The
// data passed in must therefore belong to that same level, or the results would be measured
// against the wrong thresholds.
void LevelInfoPanelPresenter::ShowBestResult(const LevelData& data) {
    // The star marks and the fill are both scaled by this one threshold, so the bar reaches a mark
    // at the score which earns that star.
    const double topThreshold = StarCalculator::MaxThreshold(data.StarsScoreRequirement);
    ScoreMeterView& meter = View().ScoreMeterView();
    meter.SetStars(_progress.Stars());
    meter.SetScoreText(Formatter::Score(_progress.Score()));
    meter.SetStarPositions(StarCalculator::StarPosition(data.StarsScoreRequirement, topThreshold));
    meter.SetFill(StarCalculator::CalculateFill(_progress.Score(), topThreshold));
}

void LevelInfoPanelPresenter::ShowQuestResource(int level) {
    const IQuestModel* quest = _questProvider.QuestModel().Value();
    // Without an active quest the pointer is null, and the test stops before using it. A quest
    // with an empty stash for this level counts as no drop as well.
    const bool drops = quest && quest->GetLevelResourceStash(level).Value() > 0;
    // The empty sprite makes the view hide the quest's card and give its room to the goal.
    View().SetQuestIcon(drops ? _questsConfig.GetQuestResourceIcon(quest->GetQuestResourceForLevel(level)) : Sprite{});
}

Task<> LevelInfoPanelPresenter::Play() {
    // Checked before StartLevel, which leaves this check to its caller. Nothing has been paid when
    // the shop opens.
    if (!_energy.HasEnergy()) {
        Panels().OpenAndReturn<ShopEnergyPanelView>();
        co_return;
    }
    {
        // Keeps input blocked from the payment to the end of the animation. The inner scope lifts
        // the block before the scene is switched.
        const InputBlock block{Blocker()};
        // The lives are paid here, before the animation, which merely shows it. The payment must
        // hold at least one entry for the front call below.
        const TransactionData start = _progress.StartLevel();
        co_await _particles.AnimateEnergyPayment(start.Payment.front(), View().PlayButton().Transform());
    }
    _scenes.SwitchToGameplayScene();
}

} // namespace Driftwood
