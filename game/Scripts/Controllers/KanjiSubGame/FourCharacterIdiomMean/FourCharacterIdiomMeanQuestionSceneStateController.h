#pragma once
// The scene controller of the idiom-from-meaning quiz (scene 414). The sub-game menu or the result
// screen names the game before the quiz loads; a load without it is the get-or-throw error.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizSceneStateController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionUIController.h"

namespace game {

class FourCharacterIdiomMeanQuestionSceneStateController final
    : public ChoiceQuizSceneStateController<FourCharacterIdiomMeanQuestionUIController,
          FourCharacterIdiomMeanQuestionCondition> {
protected:
    engine::Routine LoadRoutine() override
    {
        ApplicationMemoryStorageManager::Instance()
            .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
            .GetOrException();
        co_await ChoiceQuizSceneStateController::LoadRoutine();
    }
};

} // namespace game
