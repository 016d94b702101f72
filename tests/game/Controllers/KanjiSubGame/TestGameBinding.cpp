/*
 * Feeds the result screen from a play state held in memory and stands in for the sub-game's files
 * with static pointers and call counters. PlayStage fills a state with a finished stage,
 * Initialize takes it out of memory storage, and the other binding methods work on it, so
 * Initialize must come first. What goes into or out of the fake files is copied, so play that goes
 * on cannot alter what was saved.
 */
#include "game/Controllers/KanjiSubGame/TestGameBinding.h"

#include "Framework/TextFormat.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

namespace game::test {

namespace {
ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
} // namespace

std::shared_ptr<TestGamePlayState> TestGamePlayState::Copy() const
{
    auto copy = std::make_shared<TestGamePlayState>(*this);
    // The default copy would share the record through its shared_ptr, so points added later would
    // show up in the saved state. The record therefore gets a copy of its own.
    copy->record = std::make_shared<KanjiGameResultRecordData>(*record);
    return copy;
}

void TestGameFiles::Reset()
{
    suspend = nullptr;
    continueState = nullptr;
    suspendSaves = suspendDeletes = continueDeletes = 0;
}

void TestGameBinding::Initialize(KanjiGameResultRows& rows, bool)
{
    // Takes the state out of memory instead of just reading it; a stage that was never handed over
    // ends in an exception here.
    state = Memory().PopLoad<std::shared_ptr<TestGamePlayState>>(TestGameKeys::QUESTION_CONDITION).GetOrException();
    for (const TestGameAnswer& answer : state->answers) {
        rows.texts.push_back(answer.text);
        // 2 is wrong, 1 right with a hint and 0 right without. Wrong is tested first, so a wrong
        // answer with a hint is still a 2.
        rows.marks.push_back(!answer.isRight ? 2 : answer.isUseHint ? 1 : 0);
        rows.isRuby = state->isRuby;
    }
}

KanjiGameResultStage TestGameBinding::Stage() const
{
    KanjiGameResultStage stage;
    stage.isPractice = state->isPractice;
    stage.title = stage.isPractice ? u"<b>テストゲーム 練習</b>"
                                   : TextFormat::Format(u"<b>テストゲーム ステージ{0}</b>", state->currentStageNo);
    stage.allQuestionNum = state->questionMaxCount;
    // Practice has no stages, so its number and count are 0 and it is never reported as cleared.
    stage.currentStageNo = stage.isPractice ? 0 : state->currentStageNo;
    stage.stageCount = stage.isPractice ? 0 : StageCount;
    stage.isStageCleared = !stage.isPractice && state->record->IsStageCleared();
    stage.stampIndex = state->record->stampImageIndex(!stage.isPractice);
    return stage;
}

KanjiGameResultBinding::Scene TestGameBinding::PrepareNextStage(bool isRetryStart)
{
    if (!isRetryStart) {
        // The copy is taken before the state moves on: after stage 1 the continue file still holds
        // stage 1 with its answers, while the live state goes to 2 with none. A retry start skips
        // all this and hands the state back as it is.
        TestGameFiles::continueState = state->Copy();
        ++state->currentStageNo;
        state->record->kanjiGameNextStageInit();
        state->answers.clear();
    }
    Memory().Save(TestGameKeys::QUESTION_CONDITION, state);
    return GameScene;
}

void TestGameBinding::LoadContinue(float runPlayTime)
{
    if (!TestGameFiles::continueState)
        throw std::runtime_error("continue file missing");
    // Works on a copy, so the file stays unchanged and can be continued from again. The total play
    // time then comes from the caller, not from the file.
    state = TestGameFiles::continueState->Copy();
    state->record->SetTotalPlayTime(runPlayTime);
}

void TestGameBinding::DeleteContinueData()
{
    ++TestGameFiles::continueDeletes;
    TestGameFiles::continueState = nullptr;
}

void TestGameBinding::SaveSuspend()
{
    ++TestGameFiles::suspendSaves;
    TestGameFiles::suspend = state->Copy();
}

void TestGameBinding::DeleteSuspend()
{
    ++TestGameFiles::suspendDeletes;
    TestGameFiles::suspend = nullptr;
}

void PlayStage(TestGamePlayState& state, const std::vector<TestGameAnswer>& answers, float secondsPerAnswer)
{
    KanjiGameResultRecordData& record = *state.record;
    // Clears the stage's values first, so a state can be played through more than once.
    record.kanjiGameNextStageInit();
    state.answers = answers;
    state.questionMaxCount = static_cast<int>(answers.size());
    for (const TestGameAnswer& answer : answers) {
        record.addPlayTime(secondsPerAnswer);
        if (!answer.isRight)
            continue;
        record.incrementQuestionCorrectNum();
        // A helped answer counts half towards clearing: three right and one right with a hint give
        // 3.5 clear points but a correct count of 4. Wrong answers add just their time.
        record.addStageClearCount(answer.isUseHint ? 0.5f : 1.0f);
        record.addGameScoreValue(answer.isUseHint ? KanjiGameResultRecordData::cAnswerHintCorrectScoreValue
                                                  : KanjiGameResultRecordData::cAnswerNormalCorrectScoreValue);
    }
    // Comes after the loop because it judges the gathered clear points, and the cleared stage
    // number below depends on its outcome.
    record.checkKanjiGameStageCleared();
    record.calcTotalScore();
    record.addTotalPlayTime(record.PlayTime());
    if (record.IsStageCleared())
        record.SetClearStageNo(state.currentStageNo);
}

} // namespace game::test
