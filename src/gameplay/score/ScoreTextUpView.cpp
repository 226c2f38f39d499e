/*
 * Animates one match's points: the text pops up near the match, rises, fades and goes back to its
 * pool. All settings come from the animation config.
 */
#include "gameplay/score/ScoreTextUpView.h"

#include "platform/core/RandomSource.h"
#include "platform/ui/Kit.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {

ScoreTextUpView::ScoreTextUpView(Node& node, IViewPool<ScoreTextUpView>& pool, const IAnimationConfig& animationConfig)
    : View(node),
      _pool(pool),
      _animationConfig(animationConfig),
      _points(Kit::AddLabel(node, "_points", {}, Theme::KTitle.Colored(Theme::KGold), Place::Center())) {}

void ScoreTextUpView::AnimateScore(const ScoreAnimationDto& dto) {
    const IAnimationConfig& config = _animationConfig;
    Node& node = Transform();
    // A random offset keeps texts from the same spot apart.
    node.SetPosition(dto.Position + Vec2{0, config.ScoreExtraYPosition} +
                     Random().InsideUnitSphere() * config.ScoreRandomInCircle);
    // A pooled view still has the zero alpha of its last fade, so scale and alpha are reset on
    // each use.
    node.SetScale(0);
    node.SetAlpha(1);
    _points.SetText(std::to_string(dto.Score));

    const auto endHeight = static_cast<float>(Random().Range(config.ScoreMinYMove, config.ScoreMaxYMove));
    Sequence{node}
        .Append(Tweens::Scale(node, 1, config.ScoreScaleDuration).SetEase(config.ScoreScaleEase))
        .Join(Tweens::AnchoredMoveY(node, endHeight, config.ScoreMoveDuration).SetEase(config.ScoreMoveEase))
        .Insert(config.ScoreFadeDelay, Tweens::Fade(node, 0, config.ScoreFadeDuration))
        .OnComplete([this] { _pool.Despawn(*this); });
}

} // namespace Driftwood
