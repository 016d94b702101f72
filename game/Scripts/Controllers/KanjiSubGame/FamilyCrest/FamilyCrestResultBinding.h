#pragma once
// The family-crest quiz on the result screen: one row per crest, its sentence with the crest's name in
// blue and the crest's picture.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizResultBinding.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionCondition.h"
#include "Services/KanjiSubGame/FamilyCrestQuestionTransactionService.h"

namespace game {

class FamilyCrestResultBinding final
    : public ChoiceQuizResultBinding<FamilyCrestQuestionCondition, FamilyCrestQuestionTransactionService> {
protected:
    const Key& ConditionKey() const override;
    std::u16string GameName() const override { return u"家紋クイズ"; }
    Scene GameScene() const override { return Scene::FamilyCrestQuestion; }
    int StageCount() const override { return FamilyCrestQuestionCondition::StageMax; }
    std::u16string RowText(const Answer& answer) const override;
    void AddRowExtras(KanjiGameResultRows& rows, const Answer& answer) const override;
};

} // namespace game
