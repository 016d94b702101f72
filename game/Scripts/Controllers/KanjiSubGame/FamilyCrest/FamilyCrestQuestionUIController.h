#pragma once
// The family-crest quiz (scene 420): a crest's picture over a blank and the crest's type word; the
// player taps the crest's name. Six stages of five crests drawn from the whole list, fifteen seconds
// a question; no crest is asked twice in a run.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizUIController.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestImageController.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionCondition.h"

namespace game {

class FamilyCrestQuestionTransactionService;

class FamilyCrestQuestionUIController final : public ChoiceQuizUIController<FamilyCrestQuestionCondition> {
public:
    static constexpr float timeLimit = 15.0f;
    // The blank in place of the name: four ideographic spaces.
    static inline const std::u16string Blank = u"\u3000\u3000\u3000\u3000";

    engine::Ref<FamilyCrestImageController> crestImageController;

    std::u16string GameName() const override { return u"家紋クイズ"; }
    Enums::KanjiGameType GameType() const override { return Enums::KanjiGameType::FamilyCrest; }
    Scene GameScene() const override { return Scene::FamilyCrestQuestion; }
    const Key& ConditionKey() const override { return Keys::FamilyCrest::QUESTION_CONDITION; }
    float TimeLimit() const override { return timeLimit; }

    void LoadQuestion() override;
    const List<std::shared_ptr<FamilyCrestQuestion>>& FamilyCrestQuestionList() const { return familyCrestQuestionList; }
    // The sentence after a wrong tap: the tapped name in red in place of the crest's name and reading
    // (in place of its marks, or alone, for a question without a reading area).
    static std::u16string WrongSentence(FamilyCrestQuestion& question, const std::u16string& tapped);

protected:
    void InitializeQuiz() override;
    void SettingQuestionData() override;
    void ShowQuestion() override;
    void ResumeView() override;
    void OnChoiceTapped(const std::u16string& caption) override { condition->currentAnswer = caption; }
    void ShowRightSentence() override;
    void ShowWrongSentence() override;
    std::u16string AnswerScentence() override;
    void ShowAnswerScentence() override;
    void SaveCondition() override;
    void DeleteCondition() override;
    void DeleteContinueCondition() override;

private:
    void SetCrest();
    // The question text: the sentence followed by the crest's type word.
    void updateSentenceText();

    std::shared_ptr<FamilyCrestQuestionTransactionService> transactionService;
    List<std::shared_ptr<FamilyCrestQuestion>> familyCrestQuestionList;
};

} // namespace game
