/*
 * Runs a popup through entry, hold and exit by chaining callbacks. StartBonusScoreDispAnimation
 * places the popup and starts a move tween and a fade tween together; the end of the fade starts a
 * timed wait, the wait starts the exit fade, and the end of that hides the popup. The stored tween
 * ids and the wait handle are what let a new showing cancel whichever stage the last one had
 * reached.
 */
#include "Views/GameBonusScoreController.h"

#include "Framework/GameLog.h"
#include "Tweens/Tween.h"

namespace game {

namespace {
constexpr float EnterSeconds = 0.25f;
constexpr float ShowSeconds = 0.4f;
constexpr float ExitSeconds = 0.15f;
} // namespace

template <class T>
int GameBonusScoreController::RunTween(engine::TweenSpec<T> spec)
{
    return engine::Tween::Value(*this, std::move(spec));
}

void GameBonusScoreController::Start()
{
    TakeParts();
    // The id is never put back to 0, so a nonzero one means a showing began before Start ran, and
    // hiding here would blank it.
    if (enterMoveTween == 0) // not already showing
        Hide();
}

// Looks the parts up once and returns false without a popup. The resting position must be read
// before a tween moves the popup; reading it again in mid-rise would make each showing start
// higher.
bool GameBonusScoreController::TakeParts()
{
    if (bonusScoreDispRectTransform != nullptr)
        return true;
    engine::GameObject* popup = bonusScoreObject.get();
    if (popup == nullptr)
        return false;
    bonusScoreDispRectTransform = &popup->transform();
    if (engine::Text* text = bonusScoreText.get())
        bonusScoreDispTextOutline = text->GetComponent<engine::Outline>();
    bonusScoreDispDefaultPosition = popup->transform().anchoredPosition();
    return true;
}

void GameBonusScoreController::SetBosunScoreText(const std::u16string& text)
{
    if (engine::Text* label = bonusScoreText.get())
        label->SetText(text);
}

void GameBonusScoreController::StartBonusScoreDispAnimation(float startPositionX)
{
    GameLog::Log(u"[GameBonusScoreController] StartBonusScoreDispAnimation startPositionX:{0}", startPositionX);
    if (!TakeParts())
        return;
    // Must come before the popup is placed: an old tween or wait left running would go on moving,
    // fading or hiding the new showing.
    StopAnimation();
    engine::RectTransform& popup = *bonusScoreDispRectTransform;
    const engine::Vector2 from {startPositionX, bonusScoreDispDefaultPosition.y};
    // Only y comes from the resting position: with a resting y of 100 and a height of 40 the popup
    // rises from 100 to 140.
    const engine::Vector2 to {startPositionX, from.y + popup.rect().height};
    popup.SetAnchoredPosition(from);
    bonusScoreObject->SetActive(true);
    // A showing cut short may have left the text opaque, so it is made transparent before the fade
    // begins.
    SetAlpha(0);

    engine::TweenSpec<engine::Vector2> move {
        .from = from, .to = to, .seconds = EnterSeconds, .ease = engine::Ease::OutSine};
    move.name = EnterMoveTween;
    move.onUpdate = [this](engine::Vector2 position) {
        if (engine::RectTransform* rect = bonusScoreDispRectTransform.get())
            rect->SetAnchoredPosition(position);
    };
    enterMoveTween = RunTween(std::move(move));
    // Started second, so it ends after the move in the same frame.
    engine::TweenSpec<float> fade {.from = 0, .to = 1, .seconds = EnterSeconds, .ease = engine::Ease::OutSine};
    fade.name = EnterFadeTween;
    fade.onUpdate = [this](float alpha) { SetAlpha(alpha); };
    fade.onComplete = [this] { OnEnterComplete(); };
    enterFadeTween = RunTween(std::move(fade));
}

void GameBonusScoreController::OnEnterComplete()
{
    engine::Tween::Stop(enterMoveTween);
    engine::Tween::Stop(enterFadeTween);
    showWait = WaitAction(ShowSeconds, [this] { StartExit(); });
}

void GameBonusScoreController::StartExit()
{
    engine::TweenSpec<float> fade {.from = 1, .to = 0, .seconds = ExitSeconds, .ease = engine::Ease::InSine};
    fade.name = ExitFadeTween;
    fade.onUpdate = [this](float alpha) { SetAlpha(alpha); };
    fade.onComplete = [this] {
        engine::Tween::Stop(exitFadeTween);
        Hide();
    };
    exitFadeTween = RunTween(std::move(fade));
}

void GameBonusScoreController::StopAnimation()
{
    for (int id : {enterMoveTween, enterFadeTween, exitFadeTween})
        engine::Tween::Stop(id);
    StopRoutine(showWait);
}

// Text and outline hold separate colours, so both get the alpha; their red, green and blue stay as
// they are.
void GameBonusScoreController::SetAlpha(float alpha)
{
    if (engine::Text* text = bonusScoreText.get()) {
        engine::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
    if (engine::Outline* outline = bonusScoreDispTextOutline.get()) {
        engine::Color color = outline->effectColor();
        color.a = alpha;
        outline->SetEffectColor(color);
    }
}

void GameBonusScoreController::Hide()
{
    if (engine::GameObject* popup = bonusScoreObject.get())
        popup->SetActive(false);
}

} // namespace game
