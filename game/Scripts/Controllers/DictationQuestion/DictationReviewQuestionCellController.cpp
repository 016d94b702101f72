/*
 * Drives one row of the review list. The list sets the row's index, callbacks and question first
 * and then calls SetData, which builds the sentence from the question that fits the entry's mode.
 * A tap flips the check box when it is showing; otherwise it stores the question in application
 * memory and calls the click callback.
 */
#include "Controllers/DictationQuestion/DictationReviewQuestionCellController.h"

#include "Commons/Enums.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Managers/GameManager.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "Views/Buttons/ToggleSE.h"
#include "Views/ruby_text.h"

namespace game {

namespace {

// Replaces the first run of placeholders standing between open and close (the target's run), else
// the first run anywhere.
std::u16string ReplaceTargetRun(const std::u16string& sentence, const std::u16string& run, const std::u16string& open,
    const std::u16string& close, const std::u16string& answer)
{
    const std::u16string replacement = u"<color=blue>" + answer + u"</color>";
    // An empty run would be found at position 0, and the answer would be inserted in front of the
    // sentence.
    if (run.empty())
        return sentence;
    std::u16string text = sentence;
    const std::size_t bracketed = text.find(open + run + close);
    // Only the run is replaced and the marks around it stay. In ab:xx]c with the run xx, the match
    // starts at 2, so the 2 characters from position 3 give way to the tagged answer.
    if (bracketed != std::u16string::npos)
        return text.replace(bracketed + open.size(), run.size(), replacement);
    const std::size_t plain = text.find(run);
    if (plain != std::u16string::npos)
        text.replace(plain, run.size(), replacement);
    return text;
}

} // namespace

std::u16string DictationReviewQuestionCellController::ReadSentence(ReadQuestion& question)
{
    // A read question's run is looked for between a colon and a closing bracket, a write
    // question's between an opening bracket and a colon.
    return ReplaceTargetRun(question.KanjiSentence(), question.DefaultAnswer(), u":", u"]", question.YomiString());
}

std::u16string DictationReviewQuestionCellController::WriteSentence(WriteQuestion& question)
{
    const std::u16string word = GameManager::Instance().ConvertSurrogateAndFilter(question.KanjiChara(), u"");
    return ReplaceTargetRun(question.KanjiSentence(), question.DefaultAnswer(), u"[", u":", word);
}

void DictationReviewQuestionCellController::Awake()
{
    if (ruby)
        ruby->SetOffsetScale(0.6f);
}

void DictationReviewQuestionCellController::OnDestroy()
{
    OnClickCellHandler = nullptr;
    OnValueChangedCheckToggleHandler = nullptr;
}

void DictationReviewQuestionCellController::SetData(int count, ReviewData data)
{
    reviewData = std::move(data);
    if (noText)
        noText->SetText(engine::ToUtf16(std::to_string(count + 1)) + u".");
    // Stays empty when the entry is null or its question was not set, which also clears the text a
    // recycled row showed before.
    std::u16string sentence;
    if (reviewData && reviewData->Mode() == Enums::DictationQuestionMode::Write && writeQuestion)
        sentence = WriteSentence(*writeQuestion);
    else if (reviewData && reviewData->Mode() == Enums::DictationQuestionMode::Read && readQuestion)
        sentence = ReadSentence(*readQuestion);
    if (questionText)
        questionText->SetText(sentence);
    if (ruby) {
        // A coloured base is laid out without its tags first; a coloured reading keeps its tags.
        ruby->SetIsRemoveTemporalyColorTag(reviewData && reviewData->Mode() == Enums::DictationQuestionMode::Write);
        // Switching off and on makes the furigana be rebuilt, so it comes after the new sentence
        // and the tag setting are in place.
        ruby->SetEnabled(false);
        ruby->SetEnabled(true);
    }
}

void DictationReviewQuestionCellController::SetActiveCheckToggle(bool value)
{
    if (checkToggle)
        checkToggle->gameObject().SetActive(value);
}

void DictationReviewQuestionCellController::SetCheckToggle(bool value)
{
    if (!checkToggle)
        return;
    // The skip flag covers only this change made by code and is lowered afterwards, so later
    // changes are not skipped.
    if (checkToggleSe)
        checkToggleSe->SetIsSkip(true);
    checkToggle->SetIsOn(value);
    if (checkToggleSe)
        checkToggleSe->SetIsSkip(false);
}

void DictationReviewQuestionCellController::OnValueChangedCheckToggle(bool value)
{
    GameLog::Log(u"OnValueChangedCheckToggle:{0}", value ? u"true" : u"false");
    if (OnValueChangedCheckToggleHandler)
        OnValueChangedCheckToggleHandler(*this, value);
}

void DictationReviewQuestionCellController::OnClickCell()
{
    // A tap while a move is under way (a row's check already sliding in) would hand a second check that
    // the screen arriving takes in place of the first, or that lingers for the next one.
    if (const auto* transitions = SceneTransitionManager::LastInstance(); transitions && transitions->IsTransition())
        return;
    // While the check box is showing, a tap only flips it; nothing is stored and no question is
    // opened.
    if (checkToggle && checkToggle->gameObject().activeSelf()) {
        checkToggle->SetIsOn(!checkToggle->isOn());
        return;
    }
    auto& memory = ApplicationMemoryStorageManager::Instance();
    using Mode = WriteQuestionScreen::Mode;
    if (reviewData && reviewData->Mode() == Enums::DictationQuestionMode::Write) {
        memory.Save(Keys::Question::CATEGORY, Enums::Category::ReviewWriteQuestion);
        memory.Save(Keys::Question::QUESTION_MODE, Mode::KanjiWriteCheck);
        memory.Save(Keys::Question::CHECK_WRITE_QUESTION, writeQuestion);
    } else {
        memory.Save(Keys::Question::CATEGORY, Enums::Category::ReviewReadQuestion);
        memory.Save(Keys::Question::QUESTION_MODE, Mode::KanjiReadCheck);
        memory.Save(Keys::Question::CHECK_READ_QUESTION, readQuestion);
    }
    // Called after the saves above, because the list passes the tap on to a scene change and the
    // next scene needs those values.
    if (OnClickCellHandler)
        OnClickCellHandler(*this);
}

} // namespace game
