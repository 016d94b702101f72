#include "Controllers/KanjiSubGame/AroundJapan/AroundJapanResultBinding.h"

#include "Commons/GameStrings.h"
#include "Managers/Storage/Keys.h"

namespace game {

AroundJapanResultBinding::AroundJapanResultBinding() :
    WriteStageResultBinding(Keys::AroundJapan::QUESTION_CONDITION, Scene::AroundJapanQuestion)
{
}

int AroundJapanResultBinding::StampIndex(const AroundJapanQuestionCondition& state)
{
    const KanjiGameResultRecordData& record = *state.questionResultData->getGameResultRecordDataClass();
    if (!state.IsPractice())
        return record.stampImageIndex(true);
    if (state.category == Enums::AroundJapanCategory::HokkaidoShinkansen)
        return KanjiGameResultRecordData::StampImageIndexSP(state.writeQuestionMaxCount, record.QuestionCorrectNum());
    return record.stampImageIndex(false);
}

KanjiGameResultStage AroundJapanResultBinding::Stage() const
{
    KanjiGameResultStage stage;
    stage.allQuestionNum = state->writeQuestionMaxCount;
    stage.stampIndex = StampIndex(*state);
    if (state->IsPractice()) {
        stage.title = u"<b>" + GameStrings::AroundJapanCategoryString(state->category) + u" " +
            GameStrings::DifficultyString(state->difficulty) + u"</b>";
        stage.isPractice = true;
        return stage;
    }
    stage.title = u"<b>全国漢字めぐり ステージ" + TextFormat::Format(u"{0}", state->currentStageNo) + u"</b>";
    stage.currentStageNo = state->currentStageNo;
    stage.stageCount = AroundJapanQuestionCondition::StageCount;
    stage.isStageCleared = Record()->IsStageCleared();
    return stage;
}

KanjiGameResultPractice AroundJapanResultBinding::Practice() const
{
    KanjiGameResultPractice practice;
    practice.aroundJapanCategory = state->category;
    practice.difficulty = state->difficulty;
    return practice;
}

} // namespace game
