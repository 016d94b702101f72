#pragma once
// The "+N" bonus popup over the timer gauge: at a given x it rises by its own height while fading in
// (0.25 s), stays (0.4 s) and fades out (0.15 s), then hides. The controller sits on an object that
// stays active (the popup is hidden between showings); its tweens and wait belong to it.
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Math/Vector2.h"
#include "Routines/RoutineHandle.h"
#include "Tweens/TweenSpec.h"
#include "UI/Outline.h"
#include "UI/Text.h"

#include <string>

namespace game {

class GameBonusScoreController final : public CustomBehaviour {
public:
    static constexpr const char* EnterMoveTween = "BonusScoreViewEnterMove";
    static constexpr const char* EnterFadeTween = "BonusScoreViewEnterFade";
    static constexpr const char* ExitFadeTween = "BonusScoreViewExitFade";

    // Layout: the popup and its text (with an outline effect beside it).
    engine::Ref<engine::GameObject> bonusScoreObject;
    engine::Ref<engine::Text> bonusScoreText;

    void SetBosunScoreText(const std::u16string& text);
    // Shows the popup at anchored x startPositionX and plays it through; a showing still under way
    // is cut short.
    void StartBonusScoreDispAnimation(float startPositionX);

protected:
    void Start() override;

private:
    bool TakeParts();
    void SetAlpha(float alpha);
    void OnEnterComplete();
    void StartExit();
    void Hide();
    void StopAnimation();
    template <class T>
    int RunTween(engine::TweenSpec<T> spec);

    engine::Ref<engine::Outline> bonusScoreDispTextOutline;
    engine::Ref<engine::RectTransform> bonusScoreDispRectTransform;
    engine::Vector2 bonusScoreDispDefaultPosition;

    int enterMoveTween = 0;
    int enterFadeTween = 0;
    int exitFadeTween = 0;
    engine::RoutineHandle showWait;
};

} // namespace game
