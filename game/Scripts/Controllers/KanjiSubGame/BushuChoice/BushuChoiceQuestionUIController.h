#pragma once
// The radical-name quiz (scene 451): a dictation sentence with its answer kanji hidden under its
// reading; the player taps the name of that kanji's radical. Thirty stages of five questions, the
// stage fixing the sentences' level, twenty seconds a question.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizUIController.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/BushuChoice/BushuNameKanjiData.h"

namespace game {

class BushuChoiceQuestionTransactionService;
class DictationQuestionTransactionService;

class BushuChoiceQuestionUIController final : public ChoiceQuizUIController<BushuChoiceQuestionCondition> {
public:
    static constexpr float timeLimit = 20.0f;

    std::u16string GameName() const override { return u"部首選択"; }
    Enums::KanjiGameType GameType() const override { return Enums::KanjiGameType::BushuChoice; }
    Scene GameScene() const override { return Scene::BushuChoiceQuestion; }
    const Key& ConditionKey() const override { return Keys::BushuChoice::QUESTION_CONDITION; }
    float TimeLimit() const override { return timeLimit; }

    void LoadQuestion() override;
    const List<std::shared_ptr<WriteQuestion>>& WriteQuestionList() const { return writeQuestionList; }

protected:
    void InitializeQuiz() override;
    void SettingQuestionData() override;
    void ShowQuestion() override;
    void ResumeView() override;
    void ShowRightSentence() override { SetAnswerScentence(); }
    std::u16string AnswerScentence() override;
    void ShowAnswerScentence() override { ShowSentence(condition->currentSentence); }
    void SaveCondition() override;
    void DeleteCondition() override;
    void DeleteContinueCondition() override;

private:
    void LoadBushuList();

    std::shared_ptr<DictationQuestionTransactionService> dqTransactionService;
    std::shared_ptr<BushuChoiceQuestionTransactionService> transactionService;
    List<std::shared_ptr<WriteQuestion>> writeQuestionList;
    List<BushuNameKanjiData> bushuNameKanjiDataList;
};

} // namespace game
