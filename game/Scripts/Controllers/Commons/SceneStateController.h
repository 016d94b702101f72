#pragma once
// The base of every screen's controller. It keeps the scene invisible while the screen loads, holds
// the running transition open until loading ends, then shows the scene and calls OnReady; OnEndLoading
// follows when the transition is complete. It also carries the sideways slide of screen changes.
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector2.h"
#include "Routines/Routine.h"

#include <functional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace game {

class SimplePopupWindow;

class SceneStateController : public CustomBehaviour {
public:
    using Callback = std::function<void()>;

    // The network popup's template; screens open it on layer 2 of PopupUIManager's container.
    engine::Template networkCheckPopupPrefab;
    bool isNetworkAvailable = false;

    // isNetworkAvailable := the offline allowance while ads are shown, else true.
    void CheckNetworkAvailable();
    // The screen's network popup on the error layer of the network overlay; its OK only closes it.
    SimplePopupWindow* OpenNetworkCheckPopup();

    virtual void SetFinishLoading(bool finished) { finishLoading = finished; }
    virtual bool FinishLoading() const { return finishLoading; }

    void Load(Callback callback);
    engine::Routine WaitLoad(Callback callback);

    void MoveTo(engine::Vector2 toAnchorPosition, float time);
    void MoveFrom(engine::Vector2 fromAnchorPosition, float time);
    bool IsMoveComplete() const { return isMoveComplete; }
    void SetAlphaCanvasGroup(float alpha);
    void SetMoveValue(engine::Vector2 pos);
    void OnComplete() { isMoveComplete = true; }

    engine::Routine LoadAdRoutine();
    engine::Routine WaitAdClosed(Callback callback);

    bool isShowAdInterstitial = false;
    bool isAdClosed = false;

protected:
    // Loads the screen's data and builds its view; sets FinishLoading(true) before it ends.
    virtual engine::Routine LoadRoutine() = 0;
    // Loading has ended and the scene has just become visible.
    virtual void OnReady() = 0;
    // The transition that brought the scene in has finished.
    virtual void OnEndLoading() {}

    void Awake() override;
    void Start() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> childRectTransform;

private:
    void StartTween(engine::Vector2 from, engine::Vector2 to, float time);
    void EndOfLoading();

    bool finishLoading = false;
    bool isMoveComplete = false;
};

} // namespace game
