/*
 * Shows one answered question as a result row and reacts to taps on the row and on its review
 * toggle. Each SetData overload keeps its answer, clears the other kind, and builds a sentence
 * with the answer coloured, which ShowRow writes to the widgets. Which of the two answers is set
 * later decides the check mode and question that OnClickCell leaves in the application memory for
 * the next screen.
 */
#include "Controllers/DictationQuestion/WriteQuestionResult/ResultItemCellController.h"

#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Framework/TextFormat.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/ruby_text.h"

#include <string>

namespace game {
namespace {
constexpr float RubyOffsetScale = 0.6f;

// The sentence with every run of its placeholders replaced by the answer in blue.
std::u16string WithBlueAnswer(std::u16string sentence, const std::u16string& placeholders, const std::u16string& answer)
{
    // An empty placeholder would be found at every position, and the loop below would never end.
    if (placeholders.empty())
        return sentence;
    const std::u16string coloured = TextFormat::Format(u"<color=blue>{0}</color>", answer);
    // The search resumes behind the inserted text, so an answer that contains the placeholder is
    // not replaced again. In "a○b○" with placeholder ○ and answer x, the first hit is at 1; the 21
    // inserted characters move the next search to 22, which finds the second ○ at 23.
    for (std::size_t at = sentence.find(placeholders); at != std::u16string::npos;
        at = sentence.find(placeholders, at + coloured.size()))
        sentence.replace(at, placeholders.size(), coloured);
    return sentence;
}
} // namespace

void ResultItemCellController::OnDestroy()
{
    // The handlers can capture their owner, so they are let go together with the row.
    OnClickCellHandler = nullptr;
    OnValueChangedReviewToggleHandler = nullptr;
    CustomBehaviour::OnDestroy();
}

void ResultItemCellController::SetData(
    int itemCount, std::shared_ptr<game::WriteQuestionAnswer> answer, bool isExistsReview)
{
    writeQuestionAnswer = std::move(answer);
    // Only one kind may be set at a time, because the tap and toggle code tells the kind by which
    // pointer is filled.
    readQuestionAnswer = nullptr;
    // Neither the answer nor its question is tested here; the caller has to pass both.
    WriteQuestion& question = *writeQuestionAnswer->writeQuestion;
    const std::u16string kanji = GameManager::Instance().ConvertSurrogateAndFilter(question.KanjiChara(), u"");
    // DefaultAnswer is the text looked for in the sentence, and the filtered kanji takes its
    // place.
    ShowRow(itemCount, WithBlueAnswer(question.KanjiSentence(), question.DefaultAnswer(), kanji), true,
        isExistsReview, writeQuestionAnswer->isRightAnswer);
}

void ResultItemCellController::SetData(
    int itemCount, std::shared_ptr<game::ReadQuestionAnswer> answer, bool isExistsReview)
{
    readQuestionAnswer = std::move(answer);
    writeQuestionAnswer = nullptr;
    ReadQuestion& question = *readQuestionAnswer->readQuestion;
    // The blue answer is the reading itself: kept in the reading, not laid out without its colour.
    ShowRow(itemCount, WithBlueAnswer(question.KanjiSentence(), question.DefaultAnswer(), question.YomiString()),
        false, isExistsReview, readQuestionAnswer->isRightAnswer);
}

void ResultItemCellController::ShowRow(int itemCount, const std::u16string& sentence, bool isColouredBase,
    bool isExistsReview, bool isRightAnswer)
{
    // itemCount is 0-based, so the first row reads "1.".
    if (noText)
        noText->SetText(TextFormat::Format(u"{0}.", itemCount + 1));
    if (questionText)
        questionText->SetText(sentence);
    if (ruby) {
        ruby->SetOffsetScale(RubyOffsetScale);
        ruby->SetIsRemoveTemporalyColorTag(isColouredBase);
        // Switching the component off and on makes it go through its enable step again, after the
        // new sentence, offset and colour setting are in place.
        ruby->SetEnabled(false);
        ruby->SetEnabled(true);
    }
    SetReviewToggle(isExistsReview);
    SetJudgeImage(isRightAnswer);
}

void ResultItemCellController::SetReviewToggle(bool isOn)
{
    // The sound is skipped only around this assignment, so a later tap by the player is heard
    // again.
    if (toggleSE)
        toggleSE->SetIsSkip(true);
    if (reviewToggle)
        reviewToggle->SetIsOn(isOn);
    if (toggleSE)
        toggleSE->SetIsSkip(false);
}

void ResultItemCellController::SetJudgeImage(bool isRightAnswer)
{
    if (judgeImage)
        judgeImage->SetSprite(judgeSprits[isRightAnswer ? 0 : 1]);
}

void ResultItemCellController::OnValueChangedReviewToggle()
{
    if (OnValueChangedReviewToggleHandler && reviewToggle)
        OnValueChangedReviewToggleHandler(*this, reviewToggle->isOn());
}

void ResultItemCellController::OnClickCell()
{
    // A tap while a move is under way (a row's check already sliding in) would hand a second check that
    // the screen arriving takes in place of the first, or that lingers for the next one.
    if (const auto* transitions = SceneTransitionManager::LastInstance(); transitions && transitions->IsTransition())
        return;
    auto& memory = ApplicationMemoryStorageManager::Instance();
    using Mode = WriteQuestionScreen::Mode;
    // Mode and question are stored before the handler runs, so whatever it opens can already read
    // them.
    if (writeQuestionAnswer) {
        memory.Save(Keys::Question::QUESTION_MODE, Mode::KanjiWriteCheck);
        memory.Save(Keys::Question::CHECK_WRITE_QUESTION, writeQuestionAnswer->writeQuestion);
    } else if (readQuestionAnswer) {
        memory.Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadCheck);
        memory.Save(Keys::Question::CHECK_READ_QUESTION, readQuestionAnswer->readQuestion);
    }
    if (OnClickCellHandler)
        OnClickCellHandler(*this);
}

} // namespace game
