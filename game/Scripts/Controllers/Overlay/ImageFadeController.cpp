/*
 * Covers the screen with one image and uncovers it, either at once or by tweening the image's
 * alpha. A timed fade sets inFade, keeps the caller's callback, activates the image and starts the
 * tween, whose completion clears inFade and then runs the callback. While inFade is set, the
 * immediate fades do nothing and a further timed fade only runs its own callback. BlockAlpha skips
 * that check and shows a clear image directly, whereas UnblockAlpha goes through FadeIn and so
 * does nothing during a fade.
 */
#include "Controllers/Overlay/ImageFadeController.h"

#include "Core/GameObject.h"
#include "Tweens/Tween.h"
#include "UI/Image.h"

namespace game {

void ImageFadeController::Awake()
{
    if (fadeImage)
        Hide();
}

bool ImageFadeController::IsFadeOut() const { return fadeImage && fadeImage->gameObject().activeSelf(); }

void ImageFadeController::FadeOut() { FadeOut(engine::Color::black()); }

void ImageFadeController::FadeOut(engine::Color toColor)
{
    if (inFade)
        return;
    Show({toColor.r, toColor.g, toColor.b, 1});
}

void ImageFadeController::FadeIn()
{
    if (inFade)
        return;
    Hide();
}

void ImageFadeController::FadeOut(float seconds, Callback callback)
{
    FadeOut(seconds, engine::Color::black(), std::move(callback));
}

void ImageFadeController::FadeOut(float seconds, engine::Color toColor, Callback callback)
{
    // A fade asked for during another is dropped, but its callback still runs at once, so a caller
    // waiting for it can go on. The running fade keeps its own callback.
    if (inFade) {
        if (callback)
            callback();
        return;
    }
    inFade = true;
    lastOnFinish = std::move(callback);
    // Alpha 0 makes the image active but invisible, so the tween starts from an unchanged screen.
    Show({toColor.r, toColor.g, toColor.b, 0});
    RunTween(0, 1, seconds, &ImageFadeController::OnCompleteFadeOut);
}

void ImageFadeController::FadeIn(float seconds, Callback callback)
{
    FadeIn(seconds, engine::Color::black(), std::move(callback));
}

void ImageFadeController::FadeIn(float seconds, engine::Color fromColor, Callback callback)
{
    if (inFade) {
        if (callback)
            callback();
        return;
    }
    inFade = true;
    lastOnFinish = std::move(callback);
    Show(fromColor);
    RunTween(1, 0, seconds, &ImageFadeController::OnCompleteFadeIn);
}

void ImageFadeController::BlockAlpha() { Show(engine::Color::clear()); }

void ImageFadeController::UnblockAlpha() { FadeIn(); }

void ImageFadeController::SetFadeValue(float alpha)
{
    // The colour is read back so that only alpha changes and the fade keeps the tint given to
    // Show.
    engine::Color color = fadeImage->color();
    color.a = alpha;
    fadeImage->SetColor(color);
}

void ImageFadeController::OnCompleteFadeOut()
{
    // The flag is cleared and lastOnFinish emptied before the call, so the callback may itself
    // start a timed fade: it is not refused, and the callback it stores is not wiped afterwards.
    inFade = false;
    if (Callback finish = std::exchange(lastOnFinish, nullptr))
        finish();
}

void ImageFadeController::OnCompleteFadeIn()
{
    Hide();
    inFade = false;
    if (Callback finish = std::exchange(lastOnFinish, nullptr))
        finish();
}

void ImageFadeController::Show(engine::Color color)
{
    fadeImage->SetColor(color);
    fadeImage->gameObject().SetActive(true);
}

void ImageFadeController::Hide() { fadeImage->gameObject().SetActive(false); }

void ImageFadeController::RunTween(float from, float to, float seconds, void (ImageFadeController::*complete)())
{
    engine::TweenSpec<float> tween;
    tween.from = from;
    tween.to = to;
    tween.seconds = seconds;
    tween.ease = engine::Ease::OutExpo;
    tween.onUpdate = [this](float alpha) { SetFadeValue(alpha); };
    tween.onComplete = [this, complete] { (this->*complete)(); };
    engine::Tween::Value(*this, tween);
}

} // namespace game
