#pragma once
// What the two area layouts share: a screen's canvas split into a game area on top and a banner area
// at the bottom as tall as the banner, the banner requested while ads are shown, and the banner area
// switched off (the game area taking the whole canvas) while they are hidden.
#include "Core/Behaviour.h"
#include "Core/Ref.h"

namespace engine {
class CanvasScaler;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class CustomAreaLayoutBase : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> mainCanvas;
    engine::Ref<engine::CanvasScaler> mainCanvasScaler;
    engine::Ref<engine::RectTransform> gameArea;
    engine::Ref<engine::RectTransform> adArea;

    float AdDpiHeight() const { return adDpiHeight; }
    // Screen height / screen width, computed on first read.
    float Rate();
    bool IsTablet() { return Rate() < 1.34f; }
    bool IsAndOverAspectRatio16to9() { return Rate() > 1.77f; }

    // Measures the banner, sizes the two areas and requests the banner while one is shown.
    virtual void Initialize();
    // As Initialize without the request; measures also while ads are hidden when isIgnoreAdAreaHeight.
    void ResetAdAreaHeight(bool isIgnoreAdAreaHeight);
    bool IsShowBunner() const;
    void setAdAreaHeight(float height);
    void setGameAreaHeight();
    void lastSetting();
    // Canvas units back to screen pixels.
    float GetDpiHeight(float canvasHeight) const;

    // Adds a game area filling the canvas from the top and an empty banner area along its bottom to
    // a screen canvas, and the layout T over them; the screen's content goes under the game area.
    template <class T>
    static T& AddTo(engine::GameObject& canvas);

protected:
    void Start() override
    {
        newest = this;
        Initialize();
    }
    // Removes the banner, unless a screen that started after this one (the one coming in) holds it.
    void OnDestroy() override;

private:
    static void MakeAreas(engine::GameObject& canvas, CustomAreaLayoutBase& layout);
    float MeasureBannerHeight() const;
    float CanvasHeight() const;

    float adDpiHeight = 0;
    float rate = -1;
    inline static engine::Ref<CustomAreaLayoutBase> newest;
};

template <class T>
T& CustomAreaLayoutBase::AddTo(engine::GameObject& canvas)
{
    T& layout = *canvas.AddComponent<T>();
    MakeAreas(canvas, layout);
    return layout;
}

} // namespace game
