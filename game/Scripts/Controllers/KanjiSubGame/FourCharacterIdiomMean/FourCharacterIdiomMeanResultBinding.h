/*
 * Fits the shared choice-quiz result template to this quiz by naming its condition and service
 * types and answering the base's hooks for key, title, scene, stage count and row text.
 */
#pragma once
// The idiom-from-meaning quiz on the result screen: one row per question, the idiom asked.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizResultBinding.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionCondition.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanStageData.h"
#include "Services/KanjiSubGame/FourCharacterIdiomMeanQuestionTransactionService.h"

namespace game {

class FourCharacterIdiomMeanResultBinding final
    : public ChoiceQuizResultBinding<FourCharacterIdiomMeanQuestionCondition,
          FourCharacterIdiomMeanQuestionTransactionService> {
protected:
    const Key& ConditionKey() const override;
    std::u16string GameName() const override { return u"意味から四字熟語"; }
    Scene GameScene() const override { return Scene::FourCharacterIdiomMeanQuestion; }
    int StageCount() const override { return FourCharacterIdiomMeanStageData::StageMax; }
    // Reads through the answer's idiom pointer without a check, so an answer listed here must
    // carry its idiom.
    std::u16string RowText(const Answer& answer) const override { return answer.fourCharacterIdiom->QuestionText; }
};

} // namespace game
