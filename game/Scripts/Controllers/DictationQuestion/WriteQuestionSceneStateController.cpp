/*
 * Decides whether the question screen resumes a test, checks a single question or starts a new
 * test, and prepares it accordingly. LoadRoutine settles category, mode and play state, in that
 * order of need, because Initialize writes the category into the play state. LoadQuestions then
 * takes one of the paths, and OnEndLoading starts the clock, shows the instructions and finishes a
 * step that a suspend had cut off.
 */
#include "Controllers/DictationQuestion/WriteQuestionSceneStateController.h"

#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/DictationQuestion/WriteQuestionUIController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Utility/NetworkCheckUtility.h"

#include <cstdint>
#include <memory>

namespace game {
namespace {
using Mode = WriteQuestionUIController::Mode;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

bool IsReview(Enums::Category category)
{
    return category == Enums::Category::ReviewReadQuestion || category == Enums::Category::ReviewWriteQuestion;
}
} // namespace

engine::Routine WriteQuestionSceneStateController::LoadRoutine()
{
    Mode mode = Memory().PopLoad<Mode>(Keys::Question::QUESTION_MODE).GetOrElse(Mode::KanjiWriteQuestion);
    bool resume = false;
    // Popped, so from here on the screen holds the play state itself and has to store it again for
    // the scene that follows.
    const auto handed = Memory().PopLoad<std::shared_ptr<DictationQuestionCondition>>(
        Keys::Question::DICTATION_QUESTION_CONDITION);
    if (handed.IsDefined()) {
        const auto condition = handed.Get();
        category = condition->category;
        writeQuestionUI->SetCondition(condition);
        resume = Memory().PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
        // The saved play state knows which half it stopped in, so its mode replaces the one from
        // the store.
        if (resume)
            mode = condition->GetControllMode();
    } else {
        // There is no fallback: without a play state, the previous scene must have stored the
        // category. The screen then keeps the play state it made itself.
        category = Memory().PopLoad<Enums::Category>(Keys::Question::CATEGORY).Get();
    }
    writeQuestionUI->Initialize(category, mode);
    resumed = resume;
    LoadQuestions(resume);
    SetFinishLoading(true);
    co_return;
}

void WriteQuestionSceneStateController::LoadQuestions(bool resume)
{
    WriteQuestionUIController& screen = *writeQuestionUI;
    const auto& condition = screen.Condition();
    if (resume) {
        // The saved play state does not replace the review list: the list has to be loaded for the
        // questions that follow the resumed one.
        if (IsReview(category))
            screen.LoadReviewData(category);
        screen.ResumeCondition(condition);
        return;
    }
    // All four are popped before any branch, so a value this entry does not use cannot leak into
    // the next one.
    const auto checkWrite = Memory().PopLoad<std::shared_ptr<WriteQuestion>>(Keys::Question::CHECK_WRITE_QUESTION);
    const auto checkRead = Memory().PopLoad<std::shared_ptr<ReadQuestion>>(Keys::Question::CHECK_READ_QUESTION);
    const auto readMax = Memory().PopLoad<std::int32_t>(Keys::Question::READ_QUESTION_MAX);
    const auto writeMax = Memory().PopLoad<std::int32_t>(Keys::Question::WRITE_QUESTION_MAX);
    // Only a new test resets the level and sets the maxima. A check may carry the finished test of
    // the result screen, which must stay as it is.
    if (!checkWrite.IsDefined() && !checkRead.IsDefined()) {
        condition->ResetLevel();
        condition->readQuestionMaxCount = readMax.GetOrElse(0);
        condition->writeQuestionMaxCount = writeMax.GetOrElse(0);
        // Has to be set before LoadReviewData, which lowers it to the length of the list: 5
        // becomes 3 for a list of three.
        if (IsReview(category))
            condition->reviewQuestionMaxCount = ReviewQuestionMaxCount;
    }
    if (checkWrite.IsDefined()) {
        screen.SettingQuestion(checkWrite.Get());
    } else if (checkRead.IsDefined()) {
        screen.SettingQuestion(checkRead.Get());
    } else if (IsReview(category)) {
        screen.LoadReviewData(category);
        screen.SettingReviewQuestion();
        return;
    } else {
        screen.LoadQuestion();
        screen.SettingQuestion();
        return;
    }
    // Reached by the two check paths only; the others set title and background along with their
    // question.
    screen.SetTitle();
    screen.SetBg();
}

void WriteQuestionSceneStateController::OnEndLoading()
{
    if (UserDataManager::Instance().IsAdShow()) {
        GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
        NetworkCheckUtility::CheckNetworkAvailable();
    }
    // Started once loading has ended rather than in LoadRoutine.
    writeQuestionUI->InitializeStartTime();
    OpenHowToPage();
    if (resumed)
        writeQuestionUI->CompleteSuspendedStep();
}

// Page 0 for the total test, 2 for write questions, 1 for read ones; the reviews open theirs only by hand.
void WriteQuestionSceneStateController::OpenHowToPage()
{
    if (!sceneOperatingInstructionController)
        return;
    SceneOperatingInstructionController& howTo = *sceneOperatingInstructionController;
    switch (category) {
    case Enums::Category::TotalQuestion: howTo.InitializeIndex(0); break;
    case Enums::Category::WriteQuestion:
    case Enums::Category::ReviewWriteQuestion: howTo.InitializeIndex(2); break;
    case Enums::Category::ReadQuestion:
    case Enums::Category::ReviewReadQuestion: howTo.InitializeIndex(1); break;
    default: return;
    }
    if (!IsReview(category))
        howTo.InitilizeOpen();
}

} // namespace game
