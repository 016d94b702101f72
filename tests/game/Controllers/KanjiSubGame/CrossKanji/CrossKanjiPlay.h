#pragma once
// The cross-kanji puzzle played headless from the sub-game menu (every game released, its how-to page
// seen): taps on the choices and the top bar's right button, the waits after them, a suspend with the
// app ended in the background and the resume from the menu's prompt.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/KanjiSubGame/CrossKanji/CrossKanjiQuestionViewController.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scenes/CrossKanjiQuestionScene.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceButtons.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <memory>

namespace game::test {

class CrossKanjiPlay {
public:
    using Scene = SceneTransitionManager::Scenes::Type;
    using View = CrossKanjiQuestionViewController;

    // The waits after a right pick (with the next page's slide), a miss, the hint and the answer shown.
    static constexpr float RightWait = View::maruStartWait + View::maruImageDispTime + View::nextQuestionWait +
        View::pageChangeAnimationDuration + 0.1f;
    static constexpr float MissWait = View::MissWait + 0.1f;
    static constexpr float HintWait = View::HintWait + 0.1f;
    static constexpr float ShownWait = View::AnswerShownWait + View::pageChangeAnimationDuration + 0.1f;

    CrossKanjiPlay()
    {
        SubGameMenus::AttainEveryRelease();
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(CrossKanjiQuestionScene::HowToPage), 1);
    }

    View& Quiz() const { return *game.world.headless.FindComponent<View>("CrossKanjiQuestionView"); }
    CrossKanjiModeResultData& InPlay() const { return *Quiz().InPlay(); }
    KanjiGameResultRecordData& Record() const { return InPlay().Record(); }

    // From the menu into the puzzle (after the prompt's OK when resume is set).
    bool Start(bool resume = false)
    {
        if (!game.OpenMenu())
            return false;
        game.Cell(Enums::KanjiGameType::CrossKanjiQuiz).MenuButtonController()->button->Press();
        game.world.Frames(1);
        if (resume) {
            ConfirmPopupWindow* prompt = game.Prompt();
            if (!prompt)
                return false;
            prompt->OnOk();
        }
        return game.world.Settle() && GameWorld::IsLoaded(Scene::CrossKanjiQuestion);
    }

    engine::Button& Choice(int index) const { return *Quiz().choiceButtons[static_cast<std::size_t>(index)]; }
    int Right() const { return Quiz().CorrectSelectionNo(); }
    int Wrong() const { return ChoiceButtons::Wrong(Quiz(), Right()); }
    int EnabledCount() const { return static_cast<int>(ChoiceButtons::Enabled(Quiz()).size()); }
    static engine::Button& RightButton()
    {
        return *engine::GameObject::Find("TopBarRightButton")->GetComponent<engine::Button>();
    }
    std::u16string RightCaption() const { return Quiz().barRightButtonText->text(); }

    // Taps the right choice twice, as a quick player might; waits for the next question unless told not.
    void TapRight(bool wait = true)
    {
        Choice(Right()).Press();
        Choice(Right()).Press();
        if (wait)
            Wait(RightWait);
    }
    void TapWrong(bool wait = true)
    {
        Choice(Wrong()).Press();
        if (wait)
            Wait(MissWait);
    }
    void PressRightButton(float wait)
    {
        RightButton().Press();
        Wait(wait);
    }
    void Wait(float seconds) { game.world.Run(seconds); }
    // The app goes to the background and is ended there: the suspend file stays.
    void Suspend() { game.world.headless.engine().PauseApp(true); }
    static void SetCoins(int coins) { UserDataManager::Instance().UserData()->coin = coins; }

    std::shared_ptr<CrossKanjiModeResultData> Handed() const
    {
        return ApplicationMemoryStorageManager::Instance()
            .Load<std::shared_ptr<CrossKanjiModeResultData>>(Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA)
            .GetOrElse(nullptr);
    }

    SubGameMenus game;
};

} // namespace game::test
