#pragma once
// A timed choice quiz played headless from the sub-game menu (every game released, the result screen
// 401 and the ranking 402 as test screens): taps on the right and on wrong choices, the judgement's
// second (every how-to page seen), a suspend with the app ended in the background and the resume from the menu's prompt.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scenes/AntonymQuestionScene.h"
#include "Scenes/BushuChoiceQuestionScene.h"
#include "Scenes/FamilyCrestQuestionScene.h"
#include "Scenes/MaxStrokeNumQuestionScene.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceButtons.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {

template <class UI, class Condition>
class ChoiceQuizPlay {
public:
    using Scene = SceneTransitionManager::Scenes::Type;

    ChoiceQuizPlay(Enums::KanjiGameType gameType, Scene gameScene, std::string screenName, const Key& key)
        : type(gameType), scene(gameScene), uiName(std::move(screenName)), conditionKey(key)
    {
        SubGameMenus::AttainEveryRelease();
        for (const std::string& page : {BushuChoiceQuestionScene::HowToPage, FamilyCrestQuestionScene::HowToPage,
                 MaxStrokeNumQuestionScene::HowToPage, AntonymQuestionScene::HowToPage})
            UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page), 1);
    }

    UI& Quiz() const { return *game.world.headless.FindComponent<UI>(uiName); }
    Condition& State() const { return *Quiz().condition; }

    // From the menu into the quiz (after the prompt's OK when one opens and resume is set).
    bool Start(bool resume = false)
    {
        if (!game.OpenMenu())
            return false;
        game.Cell(type).MenuButtonController()->button->Press();
        game.world.Frames(1);
        if (resume) {
            ConfirmPopupWindow* prompt = game.Prompt();
            if (!prompt)
                return false;
            prompt->OnOk();
        }
        return game.world.Settle() && GameWorld::IsLoaded(scene);
    }

    engine::Button& Choice(int index) const
    {
        return *Quiz().choiceButtons[static_cast<std::size_t>(index)];
    }
    int Right() const { return State().rightAnswerChoiceIndex; }
    // A shown button that takes taps.
    bool IsEnabled(int index) const
    {
        return Choice(index).interactableSelf() && Choice(index).gameObject().activeSelf();
    }
    // The first enabled button that is not the right one.
    int Wrong() const { return ChoiceButtons::Wrong(Quiz(), Right()); }
    int EnabledCount() const { return static_cast<int>(ChoiceButtons::Enabled(Quiz()).size()); }

    // Taps the right choice twice, as a quick player might, then waits out the judgement unless told not.
    void TapRight(bool wait = true)
    {
        engine::Button& right = Choice(Right());
        right.Press();
        right.Press();
        if (wait)
            Wait();
    }
    void TapWrong(bool wait = true)
    {
        Choice(Wrong()).Press();
        if (wait)
            Wait();
    }
    void Wait() { game.world.Run(ChoiceQuizView::JudgeSeconds + 0.1f); }

    // The app goes to the background and is ended there: the suspend file stays.
    void Suspend() { game.world.headless.engine().PauseApp(true); }

    std::shared_ptr<Condition> Handed() const
    {
        return ApplicationMemoryStorageManager::Instance()
            .Load<std::shared_ptr<Condition>>(conditionKey)
            .GetOrElse(nullptr);
    }

    // The game the stage end named for the result screen.
    static Enums::KanjiGameType SelectedType()
    {
        return ApplicationMemoryStorageManager::Instance()
            .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
            .GetOrElse(Enums::KanjiGameType::Max);
    }

    SubGameMenus game;
    Enums::KanjiGameType type;
    Scene scene;
    std::string uiName;
    Key conditionKey;
};

} // namespace game::test
