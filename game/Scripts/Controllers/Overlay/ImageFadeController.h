#pragma once
// The overlay's full-screen fade image: immediate and tweened fades to a colour, and a transparent
// block that catches every touch while the screen looks unchanged. Shown means covered or blocked.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Color.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

class ImageFadeController : public CustomBehaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Image> fadeImage;

    bool IsFadeOut() const;
    bool isInFade() const { return inFade; }

    void FadeOut();
    void FadeOut(engine::Color toColor);
    void FadeIn();
    void FadeOut(float seconds, Callback callback);
    void FadeOut(float seconds, engine::Color toColor, Callback callback);
    void FadeIn(float seconds, Callback callback);
    void FadeIn(float seconds, engine::Color fromColor, Callback callback);
    void BlockAlpha();
    void UnblockAlpha();

    void SetFadeValue(float alpha);
    void OnCompleteFadeOut();
    void OnCompleteFadeIn();

protected:
    void Awake() override;

private:
    void Show(engine::Color color);
    void Hide();
    void RunTween(float from, float to, float seconds, void (ImageFadeController::*complete)());

    bool inFade = false;
    Callback lastOnFinish;
};

} // namespace game
