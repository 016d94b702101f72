/*
 * Runs the scoring and question choice of a person choice game, stage by stage. A stage begins
 * with SetResultNextStage; each question is then started, drawn, and closed by RightedAnswer or
 * WatchedAnswer, which add to the record and the history. The history keeps questions from coming
 * up twice, while questionAnswers holds the current stage's answers for the bonus in FinishStage.
 * Both are filled from the current flags and index, so they must be written before the next
 * question resets those.
 */
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionCondition.h"

#include "Framework/InvalidOperationException.h"
#include "Framework/ValueText.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Models/KanjiSubGame/Common/StageRecord.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionStageData.h"
#include "Framework/GameRandom.h"
#include "Text/Utf.h"
#include "Utility/AppUtility.h"

namespace game {

namespace {
using Type = Enums::KanjiGameType;
} // namespace

KANJI_GAME_RESULT_DATA_TYPE PersonChoiceQuestionCondition::GetResultDataType(Type type)
{
    if (type < Type::PrimeMinisterChoice || type > Type::ShogunChoice)
        throw InvalidOperationException(
            "This kanjiGameType is not support. " + engine::ToUtf8(ValueText::Of(type)));
    // The cast holds only while both enumerations give these types the same numbers.
    return static_cast<KANJI_GAME_RESULT_DATA_TYPE>(static_cast<std::int32_t>(type));
}

std::int32_t PersonChoiceQuestionCondition::StageCountOf(Type type) { return type == Type::ShogunChoice ? 8 : 20; }

void PersonChoiceQuestionCondition::SetResultStartInit(Type type)
{
    questionResultData->kanjiGameStartInit(GetResultDataType(type), questionMaxCount);
}

void PersonChoiceQuestionCondition::SetResultNextStage(Type type)
{
    questioningCount = 0;
    ++currentStageNo;
    questionAnswers.Clear();
    // The hard half of the list starts at stage 11, so earlier entries can no longer match a drawn
    // index, yet they would still count in the size check of DrawQuestion. Shogun runs end at
    // stage 8 and keep one history throughout.
    if (currentStageNo == 11)
        answerHistoryList.Clear();
    questionResultData->KanjiGameNextStageStartInit(GetResultDataType(type));
}

void PersonChoiceQuestionCondition::StartQuestion()
{
    currentWatchAnswer = false;
    // UseHint has to come after this call, or its mark is lost and the question scores in full.
    currentUseHint = false;
    isRightedAnswer = false;
    ++questioningCount;
    questionPassTime = 0;
    choiceButtonDisableIndexList.Clear();
}

void PersonChoiceQuestionCondition::RightedAnswer(float)
{
    isRightedAnswer = true;
    KanjiGameResultRecordData& record = resultRecordData();
    record.addPlayTime(questionPassTime);
    record.incrementQuestionCorrectNum();
    // Four right answers without help and one with it bring 4.5 clear points and 90 score points
    // in a stage.
    record.addStageClearCount(currentUseHint ? 0.5f : 1.0f);
    record.addGameScoreValue(currentUseHint ? HelpedScore : RightScore);
    // The entry copies isRightedAnswer, so the flag must be set before this call.
    AddHistoryEntry();
}

void PersonChoiceQuestionCondition::WatchedAnswer()
{
    currentWatchAnswer = true;
    isRightedAnswer = false;
    resultRecordData().addPlayTime(questionPassTime);
    AddHistoryEntry();
}

bool PersonChoiceQuestionCondition::IsDupricateQuestion() const
{
    // The current question counts as a duplicate as soon as it has been answered or shown, because
    // its own entry is then in the history.
    return answerHistoryList.Exists([this](const auto& entry) { return entry.index == currentIndex; });
}

void PersonChoiceQuestionCondition::AddQuestionAnswerList(const std::shared_ptr<WriteQuestion>& writeQuestion)
{
    auto answer = std::make_shared<WriteQuestionAnswer>();
    answer->writeQuestion = writeQuestion;
    answer->index = currentIndex;
    answer->isRightAnswer = isRightedAnswer;
    answer->isUseHint = currentUseHint;
    questionAnswers.Add(answer);
}

void PersonChoiceQuestionCondition::FinishStage()
{
    KanjiGameResultRecordData& record = resultRecordData();
    bool helped = false;
    // Help is seen only in answers already passed to AddQuestionAnswerList, so the last question
    // must be added before the stage is finished.
    for (const auto& answer : questionAnswers)
        helped = helped || answer->isUseHint;
    if (record.QuestionCorrectNum() == questionMaxCount && !helped)
        RecordAddBonusScore(AllRightBonus);
    FinishStageRecord(record, currentStageNo);
}

void PersonChoiceQuestionCondition::DrawQuestion(Type type, const List<std::shared_ptr<WriteQuestion>>& questions)
{
    const PersonChoiceQuestionStage& stage = PersonChoiceQuestionStageData::Stage(currentStageNo);
    const std::int32_t half = questions.Count() / 2;
    // With 100 questions, difficulty level 0 draws from 0 to 49 and level 1 from 50 to 99; shoguns
    // draw from the whole list.
    const std::int32_t first = type == Type::ShogunChoice ? 0 : stage.DifficultyLevel() * half;
    const std::int32_t size = type == Type::ShogunChoice ? questions.Count() : half;
    AppUtility::CheckRandRangeAndOmitListCount(first, first + size, answerHistoryList.Count());
    currentIndex = first + BoundedDraw::Index(size, [&](int i) {
        const std::int32_t index = first + i;
        return !answerHistoryList.Exists([index](const auto& entry) { return entry.index == index; });
    }, "person questions");

    choiceButtonDisableIndexList.Clear();
    // Old names must go first, or they would rule out names for the new question. On stages with
    // four buttons the last two places stay empty.
    choiceNameList.assign(ButtonCount, u"");
    rightAnswerChoiceIndex = GameRandom::Range(0, stage.AnswerSelectionNum());
    // Placed before the other names, so that the draw below rejects the right name too.
    choiceNameList[static_cast<std::size_t>(rightAnswerChoiceIndex)] = questions[currentIndex]->KanjiString();
    // Every other button a name of the range that no button carries yet (several records may name
    // one person).
    for (std::int32_t position = 0; position < stage.AnswerSelectionNum(); ++position) {
        if (position == rightAnswerChoiceIndex)
            continue;
        // The history is not consulted here, so a person already asked about may still serve as a
        // wrong name.
        const std::int32_t dummy = first + BoundedDraw::Index(size, [&](int i) {
            const std::u16string& name = questions[first + i]->KanjiString();
            for (const std::u16string& placed : choiceNameList)
                if (placed == name)
                    return false;
            return true;
        }, "person names");
        choiceNameList[static_cast<std::size_t>(position)] = questions[dummy]->KanjiString();
    }
}

} // namespace game
