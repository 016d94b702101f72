// The answer path of the question screen: recognised candidates become one character of the answer,
// judged against the expected text element by text element; the answer, pass, hint and clear buttons;
// the right-answer views; the answer records.
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"

#include "Animation/Animator.h"
#include "Commons/Const.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/UserData2.h"
#include "Text/TextElements.h"
#include "Framework/TextFormat.h"
#include "Managers/GameManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"
#include "Routines/Wait.h"
#include "Time/Time.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "Utility/StringUtility.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/FreeHand/FreeHandCandidate.h"
#include "Views/UnderLineController.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {
namespace {
// Swaps each occurrence of from for to. The search resumes behind the inserted text, so a
// replacement that itself contains from is not replaced again: "a○b" with "日○" for "○" gives
// "a日○b", and the search goes on at the "b". Resuming at the same spot would find the new "○" and
// never end.
std::u16string ReplaceAll(std::u16string text, const std::u16string& from, const std::u16string& to)
{
    // An empty search text is found at every position, so the loop below would not finish.
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::u16string Red(const std::u16string& text) { return TextFormat::Format(u"<color=red>{0}</color>", text); }

// The index counts text elements, not UTF-16 units, so a kanji stored as a surrogate pair is still
// one position. An index outside the text gives an empty string.
std::u16string ElementAt(const std::u16string& text, int index)
{
    const auto elements = engine::TextElements::Split(text);
    return index >= 0 && index < static_cast<int>(elements.size()) ? std::u16string(elements[index]) : u"";
}

// Gives an empty string outside the list, which happens when the answer position has moved past
// the last expected character.
std::u16string ItemAt(const List<std::u16string>& items, int index)
{
    return index >= 0 && index < items.Count() ? items[index] : u"";
}

GameManager& Game() { return GameManager::Instance(); }
} // namespace

// ---- the expected answer

List<std::u16string> WriteQuestionUIController::ExpectedCharas()
{
    // Without a current question the list is empty, so loops over it do nothing and ItemAt yields
    // an empty string.
    if (IsWriteMode())
        return currentWriteQuestion ? currentWriteQuestion->KanjiCharas() : List<std::u16string> {};
    return currentReadQuestion ? currentReadQuestion->YomiCharas() : List<std::u16string> {};
}

// Builds from the question's own KanjiSentence each time, not from the current sentence. Colour
// tags and earlier entries therefore cannot pile up, and the placeholder is still there to be
// replaced on the next call. Without a question the result is empty.
std::u16string WriteQuestionUIController::SentenceWith(const std::u16string& answer)
{
    if (IsWriteMode())
        return currentWriteQuestion
            ? ReplaceAll(currentWriteQuestion->KanjiSentence(), currentWriteQuestion->DefaultAnswer(), answer)
            : u"";
    return currentReadQuestion
        ? ReplaceAll(currentReadQuestion->KanjiSentence(), currentReadQuestion->DefaultAnswer(), answer)
        : u"";
}

std::u16string WriteQuestionUIController::currentAnswerOne() const
{
    return ElementAt(currentAnswer(), currentAnswerIndex());
}

// This form goes into the displayed sentence; judging compares the unfiltered currentAnswer.
std::u16string WriteQuestionUIController::currentAnswerSurrogateFiltered() const
{
    return Game().ConvertSurrogateAndFilter(currentAnswer(), Const::Maru);
}

std::u16string WriteQuestionUIController::currentAnswerOneSurrogateFiltered() const
{
    return Game().ConvertSurrogateAndFilter(currentAnswerOne(), Const::Maru);
}

// Gives the expected answer with everything from the current position to the end in red, so what
// is already written stays plain. With three characters ABC and index 1 the result is
// "A<color=red>BC</color>".
std::u16string WriteQuestionUIController::GetKanjiWithColor()
{
    const List<std::u16string> chars = currentWriteQuestion ? currentWriteQuestion->KanjiCharas() : List<std::u16string> {};
    std::u16string result;
    bool opened = false;
    for (int i = 0; i < chars.Count(); ++i) {
        if (i == currentAnswerIndex()) {
            result += u"<color=red>";
            opened = true;
        }
        result += Game().ConvertSurrogateAndFilter(chars[i], u"");
        GameLog::Log(u"result={0}, currentAnswerIndex={1}", result, currentAnswerIndex());
    }
    // The closing tag is added only if one was opened: an index past the last character, or an
    // empty list, leaves the text without tags.
    return opened ? result + u"</color>" : result;
}

// Colours like GetKanjiWithColor, from the current position to the end, but appends the characters
// without the surrogate conversion.
std::u16string WriteQuestionUIController::GetYomiWithColor()
{
    const List<std::u16string> chars = currentReadQuestion ? currentReadQuestion->YomiCharas() : List<std::u16string> {};
    std::u16string result;
    bool opened = false;
    for (int i = 0; i < chars.Count(); ++i) {
        if (i == currentAnswerIndex()) {
            result += u"<color=red>";
            opened = true;
        }
        result += chars[i];
        GameLog::Log(u"yomiWithColor={0}, currentAnswerIndex={1}", result, currentAnswerIndex());
    }
    return opened ? result + u"</color>" : result;
}

// ---- judging

std::vector<std::u16string> WriteQuestionUIController::AcceptedCharacters()
{
    // The first entry is the character expected at this position and is empty once the position is
    // past the end. In write modes AnotherAnswer is appended whole, even when it is empty, so
    // callers must cope with empty entries.
    std::vector<std::u16string> accepted {ItemAt(ExpectedCharas(), currentAnswerIndex())};
    if (IsWriteMode() && currentWriteQuestion)
        accepted.push_back(currentWriteQuestion->AnotherAnswer());
    return accepted;
}

std::u16string WriteQuestionUIController::GetAnswerOneOrFirstString(
    const std::u16string& targetStr, int count, bool isInner)
{
    return FreeHandCandidate::GetAnswerOneOrFirstString(targetStr, AcceptedCharacters(), count, isInner);
}

// Judges the whole answer, not the current character. For 日本 the half-finished "日○" is not equal,
// so the callers go on to the one-character test.
bool WriteQuestionUIController::IsRightAnswer()
{
    const std::u16string answer = currentAnswer();
    if (IsWriteMode()) {
        if (!currentWriteQuestion)
            return false;
        const std::u16string& another = currentWriteQuestion->AnotherAnswer();
        // Without an alternative the answer must equal KanjiString; with one, it must equal either
        // KanjiChara or the alternative.
        if (another.empty())
            return answer == currentWriteQuestion->KanjiString();
        return answer == currentWriteQuestion->KanjiChara() || answer == another;
    }
    return currentReadQuestion && answer == currentReadQuestion->YomiString();
}

// Tests only the current position, and only against the expected characters; an alternative answer
// counts in IsRightAnswer alone.
bool WriteQuestionUIController::IsRightWriteAnswerForOne()
{
    const std::u16string one = currentAnswerOne();
    // Past the last character both sides would be empty strings and compare equal, hence the test
    // for an empty entry.
    return !one.empty() && currentWriteQuestion && one == ItemAt(currentWriteQuestion->KanjiCharas(), currentAnswerIndex());
}

bool WriteQuestionUIController::IsRightReedAnswerForOne()
{
    const std::u16string one = currentAnswerOne();
    return !one.empty() && currentReadQuestion && one == ItemAt(currentReadQuestion->YomiCharas(), currentAnswerIndex());
}

// Entry point for a recognised character, also used by the hint button, which passes the expected
// character itself. One string is picked from the candidates, stored at the current position and
// then judged according to the mode.
void WriteQuestionUIController::OnStrokeEndFreeHand(const std::u16string& values)
{
    GameLog::Log(u"OnStrokeEndFreeHand:{0}", values);
    const State state = currenState();
    // A right answer being shown, or a test that is ending, takes no more characters.
    if (state != State::AnswerEntry && state != State::WatchedAnswer) {
        GameLog::Log(u"OnStrokeEndFreeHand: ignored in state {0}", static_cast<int>(state));
        return;
    }
    const std::u16string str =
        FreeHandCandidate::AnswerOne(values, AcceptedCharacters(), freeHand ? freeHand->StrokeCount() : 0);
    GameLog::Log(u"str:{0}", str);
    // Stored before judging, because IsRightAnswer and the one-character tests read the current
    // answer and not str.
    SetCurrentAnswer(StringUtility::ChangeStringAt(currentAnswer(), currentAnswerIndex(), str));
    GameLog::Log(u"currentAnswer:{0}", currentAnswer());
    GameLog::Log(u"currenState:{0}", static_cast<int>(state));
    switch (mode) {
    case Mode::KanjiWriteQuestion: JudgeWriteQuestion(str); break;
    case Mode::KanjiReadQuestion: JudgeReadQuestion(str); break;
    case Mode::KanjiWriteCheck:
    case Mode::KanjiReadCheck:
        if (state == State::AnswerEntry)
            JudgeCheck();
        break;
    }
}

void WriteQuestionUIController::ShowSentence()
{
    GameLog::Log(u"currentSentence:{0}, currentAnswerIndex={1}", currentSentence(), currentAnswerIndex());
    updateSentenceText();
}

// Puts str in red at the current position. With "日○", index 1 and "木" the result is
// "日<color=red>木</color>". The tags go in after any filtering of the answer, so the filter does
// not see them.
std::u16string WriteQuestionUIController::WithColoredAt(const std::u16string& answer, const std::u16string& str) const
{
    return StringUtility::ChangeStringAt(answer, currentAnswerIndex(), Red(str));
}

// During answer entry the sentence shows what the player wrote; after the answer was watched it
// shows the expected answer, red from the current position on. In both cases a wrong character
// leaves the position where it is.
void WriteQuestionUIController::JudgeWriteQuestion(const std::u16string& str)
{
    if (currenState() == State::AnswerEntry) {
        // The whole answer has to be tested before the single character, since the last correct
        // character passes both tests. Tested the other way round, 本 completing 日本 would only move
        // the position to 2 and the judgement would not start.
        if (IsRightAnswer()) {
            GameLog::Log(u"@@@ 書き問題解答 currentSentence:{0}", currentWriteQuestion->KanjiSentence());
            SetCurrentSentence(SentenceWith(currentAnswerSurrogateFiltered()));
            StartRoutineRightAnswer();
        } else if (IsRightWriteAnswerForOne()) {
            SetCurrentSentence(SentenceWith(currentAnswerSurrogateFiltered()));
            StartRoutineRightAnswerOne([this] { UnderlineFirstPlaceholder(); });
        } else {
            StopRoutine();
            std::u16string shown;
            // A plain circle stays uncoloured, as nothing was entered to mark as wrong. The
            // Unrecognized marker and the answer around it skip the filter; any other wrong
            // character is converted and shown in red.
            if (str == Const::Maru)
                shown = currentAnswerSurrogateFiltered();
            else if (str == FreeHandCandidate::Unrecognized)
                shown = WithColoredAt(currentAnswer(), str);
            else
                shown = WithColoredAt(currentAnswerSurrogateFiltered(), Game().ConvertSurrogateAndFilter(str, u""));
            SetCurrentSentence(SentenceWith(shown));
        }
        ShowSentence();
        return;
    }
    if (IsRightAnswer()) {
        CompleteWrittenOutAnswer();
    } else if (IsRightWriteAnswerForOne()) {
        // Runs after the position has moved on, so with 日本 and 日 just written it shows
        // "日<color=red>本</color>" and underlines for 本. It must set the sentence itself, because
        // ResetQuestion does nothing once the answer was watched.
        StartRoutineRightAnswerOne([this] {
            SetCurrentSentence(SentenceWith(GetKanjiWithColor()));
            ShowSentence();
            if (questionUnderLine)
                questionUnderLine->Initialize(Game().ConvertSurrogateAndFilter(
                    ItemAt(currentWriteQuestion->KanjiCharas(), currentAnswerIndex()), u""));
        });
    } else {
        StopRoutine();
        SetCurrentSentence(SentenceWith(GetKanjiWithColor()));
        updateSentenceText();
    }
}

// A watched answer written out in full: its one point, then the next question.
void WriteQuestionUIController::CompleteWrittenOutAnswer()
{
    PlaySE("se_seikai");
    AddPoint(1);
    // Recorded before moving on, while the question, level and index are still those of this
    // answer. The state is still WatchedAnswer, so the entry is stored as not right even though
    // the writing matches.
    addQuestionAnswerList();
    NextSettingQuestion();
    ShowSentence();
}

// Takes the same branches as JudgeWriteQuestion, but reading characters are shown without
// surrogate filtering and no underline is updated.
void WriteQuestionUIController::JudgeReadQuestion(const std::u16string& str)
{
    if (currenState() == State::AnswerEntry) {
        if (IsRightAnswer()) {
            GameLog::Log(u"@@@ 読み問題解答 currentSentence:{0}", currentReadQuestion->KanjiSentence());
            SetCurrentSentence(SentenceWith(currentAnswer()));
            StartRoutineRightAnswer();
        } else if (IsRightReedAnswerForOne()) {
            SetCurrentSentence(SentenceWith(currentAnswer()));
            // No callback is needed: during answer entry ResetQuestion already rebuilds the
            // sentence with a circle at the new position.
            StartRoutineRightAnswerOne(nullptr);
        } else {
            StopRoutine();
            SetCurrentSentence(SentenceWith(WithColoredAt(currentAnswer(), str)));
        }
        ShowSentence();
        return;
    }
    if (IsRightAnswer()) {
        CompleteWrittenOutAnswer();
    } else if (IsRightReedAnswerForOne()) {
        StartRoutineRightAnswerOne([this] {
            SetCurrentSentence(SentenceWith(GetYomiWithColor()));
            ShowSentence();
        });
    } else {
        StopRoutine();
        SetCurrentSentence(SentenceWith(GetYomiWithColor()));
        updateSentenceText();
    }
}

// The check modes judge one question and then leave the screen, so a complete answer adds no
// record and no point. A wrong character leaves the sentence as it was.
void WriteQuestionUIController::JudgeCheck()
{
    const bool write = mode == Mode::KanjiWriteCheck;
    if (IsRightAnswer()) {
        StartRoutine(checkRightAnswerRoutine());
    } else if (write ? IsRightWriteAnswerForOne() : IsRightReedAnswerForOne()) {
        // In KanjiWriteCheck, ResetQuestion sets the question up again just before this callback,
        // so the sentence has to be put in here, at the end.
        StartRoutineRightAnswerOne([this, write] {
            SetCurrentSentence(SentenceWith(write ? GetKanjiWithColor() : GetYomiWithColor()));
            ShowSentence();
        });
    } else {
        StopRoutine();
    }
}

// ---- routines

void WriteQuestionUIController::StartRoutineRightAnswer()
{
    StopRoutine();
    answerRoutine = StartRoutine(RightAnswerRoutine());
}

// Runs one right answer from judgement to the next question: view, 0.1 s, mark and count, 1 s,
// record, next question. The JudgeView state set at the start makes OnStrokeEndFreeHand ignore
// further characters throughout.
engine::Routine WriteQuestionUIController::RightAnswerRoutine()
{
    // Taken before the first wait, so the 0.1 s ahead of the mark is not part of the answer time.
    judgeAnswerTime = engine::Time::time();
    judgeCounted = false;
    SetCurrenState(State::JudgeView);
    ShowRightAnswerView(true);
    PlaySE("se_seikai");
    co_await engine::Wait::Seconds(RightAnswerMarkSeconds);
    ShowRightAnswerMark();
    PlaySE("se_maru");
    VirtualRightedAnswerProcess();
    CountRightAnswer();
    co_await engine::Wait::Seconds(RightAnswerHoldSeconds);
    // The record reads the current question and answer, so it must come before
    // NextSettingQuestion. In JudgeView a matching answer is stored as right.
    addQuestionAnswerList();
    NextSettingQuestion();
    ShowRightAnswerView(false);
}

// A pause may count the answer before the mark shows; the play state counts it once.
void WriteQuestionUIController::CountRightAnswer()
{
    // exchange sets the flag and returns its old value: the first call gets false and counts, a
    // later one gets true and does nothing. RightAnswerRoutine clears the flag for each new
    // judgement.
    if (!std::exchange(judgeCounted, true))
        ConditionRightedAnswer(judgeAnswerTime);
}

// The rest of a judgement that a suspend cut off: the play state counted it before it was saved.
engine::Routine WriteQuestionUIController::ResumedJudgementRoutine()
{
    // The mark appears at once, without sounds or the short wait before it; from the hold onwards
    // the steps match RightAnswerRoutine.
    ShowRightAnswerView(true);
    ShowRightAnswerMark();
    co_await engine::Wait::Seconds(RightAnswerHoldSeconds);
    addQuestionAnswerList();
    NextSettingQuestion();
    ShowRightAnswerView(false);
}

void WriteQuestionUIController::ShowRightAnswerMark()
{
    // After a hint sankakuImageObject is shown, if the scene has one; otherwise maruImageObject.
    engine::GameObject* mark = currentUseHint() && sankakuImageObject ? sankakuImageObject.get() : maruImageObject.get();
    if (mark)
        mark->SetActive(true);
}

void WriteQuestionUIController::StartRoutineRightAnswerOne(Callback callback)
{
    // The one-character routine runs to its end at once, so it needs no frame of its own.
    StopRoutine();
    PlaySE("se_seikai");
    // The position must advance before ResetQuestion, which writes a circle at the current
    // position. With "日○" and 日 just accepted, the circle lands on position 1; without the step it
    // would overwrite 日.
    SetCurrentAnswerIndex(currentAnswerIndex() + 1);
    ClearPad();
    ResetQuestion();
    if (callback)
        callback();
}

// Shows the completed sentence and the right-answer view, then returns to the scene the player
// came from. JudgeCheck does not keep its handle, so StopRoutine does not end it.
engine::Routine WriteQuestionUIController::checkRightAnswerRoutine()
{
    SetCurrenState(State::JudgeView);
    if (mode == Mode::KanjiReadCheck && currentReadQuestion)
        SetCurrentSentence(SentenceWith(currentReadQuestion->YomiString()));
    else if (mode == Mode::KanjiWriteCheck && currentWriteQuestion)
        SetCurrentSentence(SentenceWith(currentWriteQuestion->KanjiString()));
    ShowSentence();
    ShowRightAnswerView(true);
    PlaySE("se_seikai");
    co_await engine::Wait::Seconds(RightAnswerMarkSeconds);
    PlaySE("se_maru");
    co_await engine::Wait::Seconds(RightAnswerHoldSeconds);
    using Scenes = SceneTransitionManager::Scenes;
    // Used only when no previous scene is known.
    const auto fallback = IsReviewCategory() ? Scenes::Type::DictationReviewQuestionList : Scenes::Type::WriteQuestionResult;
    ReturnTo(SceneTransitionManager::Instance().PrevSceneType().GetOrElse(fallback));
}

void WriteQuestionUIController::StopRoutine()
{
    // Does nothing when no judgement is running, so every judging branch can call it without
    // checking first.
    if (answerRoutine.IsRunning())
        engine::Behaviour::StopRoutine(answerRoutine);
}

// Both marks are switched off whether the view opens or closes. It therefore opens without a mark
// left from the last question, and ShowRightAnswerMark adds the fitting one later.
void WriteQuestionUIController::ShowRightAnswerView(bool shown)
{
    if (rightAnswerView)
        rightAnswerView->SetActive(shown);
    if (maruImageObject)
        maruImageObject->SetActive(false);
    if (sankakuImageObject)
        sankakuImageObject->SetActive(false);
}

// ---- buttons

void WriteQuestionUIController::OnClickWatchAnswerButton()
{
    // The first press reveals the answer, the second passes the question; in any other state, such
    // as a running judgement, the press has no effect.
    if (currenState() == State::AnswerEntry) {
        ConditionWatchedAnswer();
        ClearPad();
        // Has to run while the state is still AnswerEntry, or it would return at once. It also
        // rewrites the sentence with a circle, so the coloured answer is set after it.
        ResetQuestion();
        SetCurrentSentence(SentenceWith(IsWriteMode() ? GetKanjiWithColor() : GetYomiWithColor()));
        GameLog::Log(u"currentSentence:{0}", currentSentence());
        updateSentenceText();
        // Set before the two button updates, which read the state: the label becomes パス and the
        // hint button is disabled.
        SetCurrenState(State::WatchedAnswer);
        SetWatchAnswerButton();
        InitializeHintButton();
        Game().BlockAlphaWait(InputBlockSeconds);
    } else if (currenState() == State::WatchedAnswer) {
        ConditionUsePass();
        // A passed question is recorded with an empty answer; the WatchedAnswer state also keeps
        // it from counting as right.
        SetCurrentAnswer(u"");
        addQuestionAnswerList();
        if (NextSettingQuestion())
            Game().BlockAlphaWait(InputBlockSeconds);
    }
}

void WriteQuestionUIController::SetWatchAnswerButton()
{
    if (watchAnswerButtonText)
        watchAnswerButtonText->SetText(currenState() == State::WatchedAnswer ? u"パス" : u"答え");
}

void WriteQuestionUIController::OnClickHintButton()
{
    const List<std::u16string> chars = ExpectedCharas();
    // Half of the characters, rounded down, but at least one: 5 gives 2, 1 gives 1. With an empty
    // list the loop below still does not run.
    const int times = std::max(1, chars.Count() / 2);
    // The question is remembered by address, as void because the write and read questions have
    // different types. Entering a character can complete the answer and bring up the next
    // question, and chars would then no longer belong to the one on screen.
    const void* question = IsWriteMode() ? static_cast<const void*>(currentWriteQuestion.get())
                                         : static_cast<const void*>(currentReadQuestion.get());
    const auto sameQuestion = [&] {
        return question ==
            (IsWriteMode() ? static_cast<const void*>(currentWriteQuestion.get())
                           : static_cast<const void*>(currentReadQuestion.get()));
    };
    // Each hint character is entered as if recognised; it stops once the question is answered.
    for (int i = 0; i < times && sameQuestion() && currentAnswerIndex() < chars.Count(); ++i) {
        if (currenState() != State::AnswerEntry && currenState() != State::WatchedAnswer)
            break;
        // Each accepted character moves currentAnswerIndex on, so the next turn enters the
        // following one. When the last one starts a judgement, the state check ends the loop.
        OnStrokeEndFreeHand(chars[currentAnswerIndex()]);
    }
    ConditionUseHint();
    // Refreshed after ConditionUseHint, so that a coin balance or state changed by then decides
    // whether another hint is offered.
    InitializeHintButton();
}

void WriteQuestionUIController::InitializeHintButton()
{
    if (!hintButton || !hintButtonText)
        return;
    const auto user = UserDataManager::Instance().UserData();
    // Without user data the hint counts as not affordable; a balance exactly equal to the price is
    // enough. The price is shown even while the button is disabled.
    const bool affordable = user && user->Coin() >= Const::HintUseCoin;
    SetEnableHintButton(affordable && currenState() == State::AnswerEntry);
    SetHintButtonText();
}

void WriteQuestionUIController::SetEnableHintButton(bool isEnable)
{
    if (hintButton)
        hintButton->SetInteractable(isEnable);
}

void WriteQuestionUIController::SetHintButtonText()
{
    if (hintButtonText)
        hintButtonText->SetText(TextFormat::Format(u"{0}", Const::HintUseCoin));
}

// ---- resets and records

void WriteQuestionUIController::ResetQuestion()
{
    // A judged answer and the revealed answer must stay on screen, so a reset only works during
    // answer entry.
    if (currenState() != State::AnswerEntry)
        return;
    if (mode == Mode::KanjiWriteQuestion || mode == Mode::KanjiReadQuestion) {
        // Only the current position goes back to a circle; characters already accepted before it
        // are kept.
        SetCurrentAnswer(StringUtility::ChangeStringAt(currentAnswer(), currentAnswerIndex(), Const::Maru));
        SetCurrentSentence(SentenceWith(currentAnswer()));
        updateSentenceText();
    } else if (mode == Mode::KanjiWriteCheck && currentWriteQuestion) {
        // This mode sets the whole question up again, while KanjiReadCheck resets nothing here.
        SettingQuestion(currentWriteQuestion);
    }
}

void WriteQuestionUIController::ClearPad()
{
    if (freeHand)
        freeHand->Clear();
}

void WriteQuestionUIController::FreeHandClear()
{
    ClearPad();
    ResetQuestion();
}

// Responds to a clear without clearing the pad itself. An erase is reported to the condition only
// outside the check modes, so the condition must be set there.
void WriteQuestionUIController::FreeHandClearEventHandler()
{
    if (!IsCheckMode())
        condition->UseErase();
    ResetQuestion();
}

void WriteQuestionUIController::ConditionRightedAnswer(float answerTime) { condition->RightedAnswer(answerTime); }
void WriteQuestionUIController::ConditionWatchedAnswer() { condition->WatchedAnswer(); }
void WriteQuestionUIController::ConditionUsePass() { condition->UsePass(); }

// Adds one record for the current question to the list of its kind. It needs a condition, and
// callers run it before NextSettingQuestion so that level and index still belong to this question.
void WriteQuestionUIController::addQuestionAnswerList()
{
    // A matching answer written after the solution was watched is not right.
    const bool isRight = IsRightAnswer() && currenState() != State::WatchedAnswer;
    if (IsWriteMode()) {
        auto answer = std::make_shared<WriteQuestionAnswer>();
        answer->writeQuestion = currentWriteQuestion;
        answer->level = condition->currentLevel;
        answer->index = condition->currentIndex;
        answer->isRightAnswer = isRight;
        writeQuestionAnswers().Add(answer);
        return;
    }
    auto answer = std::make_shared<ReadQuestionAnswer>();
    answer->readQuestion = currentReadQuestion;
    answer->level = condition->currentLevel;
    answer->index = condition->currentIndex;
    answer->isRightAnswer = isRight;
    readQuestionAnswers().Add(answer);
}

// Here a point is only shown, not added to a total, and only for the three categories tested
// below; the others return without a popup.
void WriteQuestionUIController::AddPoint(int point)
{
    const auto category = condition->category;
    if (category != Enums::Category::TotalQuestion && category != Enums::Category::WriteQuestion &&
        category != Enums::Category::ReadQuestion)
        return;
    ShowAddPoint(point);
}

void WriteQuestionUIController::ShowAddPoint(int point)
{
    if (addPointText) {
        addPointText->gameObject().SetActive(true);
        addPointText->SetText(TextFormat::Format(u"+{0}", point));
    }
    if (addPointAnimator)
        addPointAnimator->SetTrigger("Run");
}

} // namespace game
