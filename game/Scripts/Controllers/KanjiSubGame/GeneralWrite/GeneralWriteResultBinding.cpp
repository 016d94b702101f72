/*
 * Turns the finished play state and the stage record into the heading, counts and stamp of the
 * result screen.
 */
#include "Controllers/KanjiSubGame/GeneralWrite/GeneralWriteResultBinding.h"

#include "Framework/TextFormat.h"
#include "Managers/Storage/Keys.h"

namespace game {

GeneralWriteResultBinding::GeneralWriteResultBinding() :
    WriteStageResultBinding(Keys::GeneralWrite::QUESTION_CONDITION, Scene::GeneralWriteQuestion)
{
}

// Dereferences both the state and the record unchecked, so both must be there before it is called.
// Stage 4 is titled "戦国武将書き取り ステージ4" in bold.
KanjiGameResultStage GeneralWriteResultBinding::Stage() const
{
    KanjiGameResultStage stage;
    stage.title = TextFormat::Format(u"<b>{0} ステージ{1}</b>", std::u16string(u"戦国武将書き取り"), state->currentStageNo);
    stage.allQuestionNum = state->writeQuestionMaxCount;
    stage.currentStageNo = state->currentStageNo;
    stage.stageCount = GeneralWriteQuestionCondition::StageCount;
    stage.isStageCleared = Record()->IsStageCleared();
    stage.stampIndex = Record()->stampImageIndex(true);
    return stage;
}

} // namespace game
