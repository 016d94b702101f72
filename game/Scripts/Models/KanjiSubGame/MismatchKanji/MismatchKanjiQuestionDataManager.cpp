/*
 * Turns the loaded pairs into a run's question order and answers lookups for stage settings and
 * single characters. Data must be set first, from the resource or by SetQuestionData, because the
 * shuffle takes its sizes from it and Kanji reads it directly. The shuffled lists hold item
 * numbers, not characters, so one number finds both a target and its look-alike. The stage lookups
 * are static and need no loaded data, and the retry path works from the condition object without
 * touching the pairs or the shuffle.
 */
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionDataManager.h"

#include "Framework/GameLog.h"
#include "Framework/GameRandom.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiStageData.h"
#include "Services/QuestionResource.h"

namespace game {

void MismatchKanjiQuestionDataManager::LoadMismatchKanjiQuestionData()
{
    SetQuestionData(QuestionResource::Load<MismatchKanjiQuestionDataLists>(MismatchKanjiQuestionDataLists::ResourcePath));
}

void MismatchKanjiQuestionDataManager::SetQuestionData(MismatchKanjiQuestionDataLists loaded)
{
    // The check comes before the move, so an ill-formed set throws while the earlier data is still
    // intact. Shuffled lists are not rebuilt here; after a change of data they keep the old sizes
    // until InitializeShuffleQuestionList runs again.
    loaded.Validate();
    data = std::move(loaded);
    GameLog::Log(u"[MismatchKanjiQuestionDataManager] levels:{0} pairs:{1}", data.GetMismatchKanjiQuizAnswerLevelNum(),
        data.getQuestionDataNum());
}

void MismatchKanjiQuestionDataManager::InitializeShuffleQuestionList()
{
    answerLevelShuffleKanjiNumberList.Clear();
    answerLevelKanjiIndexList.Clear();
    const MismatchKanjiQuestionBody& targets = data.getMismatchKanjiQuizCorrectKanjiListData();
    for (std::int32_t level = 0; level < targets.AnswerLevelNum(); ++level) {
        const std::int32_t n = targets.KanjiListDataNum(level);
        List<std::int32_t> order;
        for (std::int32_t i = 0; i < n; ++i)
            order.Add(i);
        // Swapping whole entries keeps the list a permutation, so no item is lost or doubled. With
        // n = 3 and draws 2, 2, 0 the order 0 1 2 becomes 2 1 0, then 2 0 1, then 1 0 2.
        for (std::int32_t i = 0; i < n; ++i) {
            const std::int32_t j = GameRandom::Range(0, n);
            const std::int32_t saved = order[i];
            order.Set(i, order[j]);
            order.Set(j, saved);
        }
        // Both lists gain one entry per level, even for a level without items, so the level number
        // indexes them directly.
        answerLevelShuffleKanjiNumberList.Add(order);
        answerLevelKanjiIndexList.Add(0);
    }
}

std::int32_t MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeAllStageNum() { return MismatchKanjiStageData::StageCount; }

std::int32_t MismatchKanjiQuestionDataManager::MismatchKanjiQuizModeAnswerLevel(std::int32_t stageNo)
{
    return MismatchKanjiStageData::Value(stageNo, MismatchKanjiStageDataItem::enMismatchKanjiStageDataAnswerLevel);
}

std::int32_t MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeStageDataCorrectKanjiNum(std::int32_t stageNo)
{
    // MakeTable writes 0 into this column, so a valid stageNo gives 0.
    return MismatchKanjiStageData::Value(stageNo, MismatchKanjiStageDataItem::enMismatchKanjiStageDataCorrectKanjiNum);
}

std::int32_t MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeAnswerLimitTime(std::int32_t stageNo)
{
    return MismatchKanjiStageData::Value(stageNo, MismatchKanjiStageDataItem::enMismatchKanjiStageDataLimitTimer);
}

const std::u16string& MismatchKanjiQuestionDataManager::Kanji(
    MismatchKanjiQuestionDataListType set, std::int32_t level, std::int32_t number) const
{
    // The enum value is the position in the resource list; renumbering it would swap or lose the
    // sets.
    const MismatchKanjiQuestionBody& body = data.mismatchKanjiQuestion[static_cast<std::int32_t>(set)];
    return body.GetQuestionKanjiListAnswerLevelData(level).GetAnswerLevelListKanji(number);
}

std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiQuestionDataManager::MismatchKanjiGameRetryStartData(
    const MismatchKanjiQuestionCondition& condition) const
{
    auto restored = condition.RestoreModeResultData(false);
    // The loop only logs; an index without an entry is passed over.
    for (std::int32_t i = 0; i < restored->allQuestionNum; ++i)
        if (const auto entry = restored->Entry(i))
            GameLog::Log(u"中断データ問題[{0}] 正解文字:{1} / 偽文字:{2}", i, entry->mismatchKanjiQuestionCorrectString.Value(),
                entry->mismatchKanjiQuestionFakeString.Value());
    ApplicationMemoryStorageManager::Instance().Save(Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA, restored);
    return restored;
}

} // namespace game
