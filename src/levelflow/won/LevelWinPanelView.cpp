/*
 * Builds the win panel and plays its star and score animation. The constructor hangs stars, body
 * text, score and button on the frame's paper, while the fireworks' canvas goes on the background
 * and the quest strip on the view's own node. Reset must come before ShowStars, which fills the
 * sockets that were gained and leaves the others as they are.
 */
#include "levelflow/won/LevelWinPanelView.h"

#include "foundation/motion/IdleMotions.h"
#include "levelflow/text/Formatter.h"
#include "levelflow/won/LevelWinQuestProgressView.h"
#include "levelflow/won/LevelWinStarView.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {
namespace {

// Both the gap between two stars and the time one takes to grow, so each star is full size just as
// the next begins.
constexpr float KSecondsPerStar = 0.3f;

// Returns the stars from left to right, which is the order in which ShowStars fills them. The
// middle one is larger and sits higher, and the outer two tilt in opposite directions.
std::array<LevelWinStarView*, 3> AddStars(Node& paper) {
    Node& arch = paper.AddChild("Stars", Place::Top({0, -320}));
    Image& rays = Kit::AddImage(arch, "effects/rays", Place::Center({}, Vec2::All(520)));
    rays.SetColor(Theme::KGold);
    rays.Transform().Add<AutoRotate>(-14.0f);

    const auto addStar = [&arch](Vec2 position, float size, float tilt) {
        Node& slot = arch.AddChild(Place::Center(position, Vec2::All(size)));
        slot.SetRotation(tilt);
        return &slot.Add<LevelWinStarView>();
    };
    return {addStar({-256, -36}, 224, 14), addStar({0, 10}, 284, 0), addStar({256, -36}, 224, -14)};
}

// Returns just the number's label; the caption beside it is set here once and stays.
Label& AddScore(Node& paper) {
    Node& inset = Kit::AddImage(paper, "ui/inset", Place::Top({0, -716}, {Theme::KButtonSize.x, 170})).Transform();
    Kit::AddLabel(inset, {}, Localize("level_won_score"), Theme::KCaption, Place::Top({0, -38}, {440, 48}));
    return Kit::AddLabel(inset, "_score", {}, Theme::KTitle.Colored(Theme::KGold), Place::Top({0, -108}, {440, 100}));
}

/// The fireworks go off on the screen behind the panel, over its HUD but under its blur and dim.
Node& AddFireworksLocation(Node& background) {
    return Kit::MakeCanvas(background.AddChild("Fireworks"), Theme::Layers::KPanel, CameraKind::Main).Transform();
}

} // namespace

// Members are initialized in the order of their declaration in the class, so `_frame` must stay
// declared before the stars, labels and button that are added to its paper.
LevelWinPanelView::LevelWinPanelView(Node& node, const PanelConfigs& panels, IAudioService& audioService)
    : PanelView(node, panels.Pop),
      _audioService(audioService),
      _fireworksLocation(AddFireworksLocation(Background())),
      _frame(AddFrame(1100, {}, "_title")),
      _stars(AddStars(_frame.Paper)),
      _description(Kit::AddLabel(_frame.Paper, "_description", {}, Theme::KBody,
                                 Place::Top({0, -556}, {Theme::KContentWidth, 116}))),
      _score(AddScore(_frame.Paper)),
      _continueButton(Kit::AddButton<ReactiveButton>(_frame.Paper, "_continueButton",
                                                     {.Text = Localize("level_won_continue")},
                                                     Place::Bottom({0, 184}, Theme::KButtonSize))),
      _questProgressView(node.AddChild("QuestProgress").Add<LevelWinQuestProgressView>()) {
    _continueButton.SetIsShining(true);
    AddCloseButton(_frame.Paper);
}

void LevelWinPanelView::Reset() {
    for (LevelWinStarView* star : _stars) star->SetShowFilledStar(false);
}

Task<> LevelWinPanelView::ShowStars(int starsGained, double score, CancellationToken token) {
    const Sequence sequence{Transform()};
    // Stars are numbered from 1, so the first one waits a beat: three stars start at 0.3, 0.6 and
    // 0.9 seconds. The loop stops at the first star that was not gained.
    for (int number = 1; LevelWinStarView * star : _stars) {
        if (number > starsGained) break;
        const float start = KSecondsPerStar * static_cast<float>(number++);
        // Shrunk ahead of time, so that the star has no size when the callback shows it and the
        // tween grows it from 0 to 1, a little beyond on the way.
        star->FilledStarTransform().SetScale(0);
        sequence.InsertCallback(start, [this, star] {
            star->SetShowFilledStar(true);
            star->PlayParticles();
            _audioService.PlaySfx(SfxClipType::Star);
        });
        sequence.Insert(start,
                        Tweens::Scale(star->FilledStarTransform(), 1, KSecondsPerStar).SetEase({Ease::OutBack, 3}));
    }
    // Has to be inserted after the stars, because it takes its length from what the sequence holds
    // so far: 1.2 seconds for three stars, 0.6 for one. The score thus reaches its full value as
    // the last star settles.
    sequence.Insert(0, Tweens::Value(Transform(), 0, 1, sequence.Duration(),
                                     [this, score](float share) { SetScore(Formatter::Score(score * share)); }));
    // Unscaled, so a changed game time scale does not slow or stop the animation.
    return sequence.SetUnscaled().Finished(token);
}

} // namespace Driftwood
