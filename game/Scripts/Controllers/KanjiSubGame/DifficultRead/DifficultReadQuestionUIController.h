#pragma once
// The difficult-reading writing game (stations, words, varied kanji) on the dictation question
// screen: the reading is written kana by kana on the pad. All per-question state lives in the game's
// play state; the base's handwriting check, right-answer sequence, answer/pass and hint run as they
// are. Five questions a stage, then the hand-over to the result screen.
#include "Controllers/KanjiSubGame/DifficultRead/DifficultReadScreen.h"
#include "Controllers/KanjiSubGame/DifficultRead/QuestionAreaResizeController.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"

namespace game {

class DifficultReadQuestionUIController
    : public DifficultReadScreen<DifficultReadQuestionCondition,
          SceneTransitionManager::Scenes::Type::DifficultReadQuestion> {
public:
    engine::Ref<QuestionAreaResizeController> questionAreaResizeController;

    // The game's name on the title bar: 難読駅名, 難読漢字, いろんな漢字.
    static std::u16string GameName(Enums::KanjiGameType type);

    void Initialize(Enums::KanjiGameType type, std::shared_ptr<DifficultReadQuestionCondition> state) override;
    // Shows the saved question as it was; a question saved while judged counts as answered and the
    // next one (or the result) follows.
    void ResumeCondition(std::shared_ptr<DifficultReadQuestionCondition> saved);

    // The scene's buttons: answers only while the question takes them.
    void OnClickAnswerButton();
    void OnClickHint();

    void SettingQuestion() override;
    void SettingQuestionIndex() override;
    void SetTitle() override { SetTitleAfter(GameName(kanjiGameType)); }
    void AddPoint(int point) override;
    bool NextSettingQuestion() override;
    void addQuestionAnswerList() override;
    void FreeHandClearEventHandler() override;
    void ConditionUseHint() override;

protected:
    const Key& PlayStateKey() const override { return Keys::DifficultRead::QUESTION_CONDITION; }

private:
    // Stations show their description under the question, words the question alone; varied kanji
    // keep the scene's layout.
    void LayOutQuestionArea();
};

} // namespace game
