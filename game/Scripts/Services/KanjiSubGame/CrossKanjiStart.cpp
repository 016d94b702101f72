/*
 * Prepares the in-play data of the cross-kanji puzzle and puts it in application memory under one
 * key. The menu entry's callbacks lead either to a new run, drawn from freshly shuffled lists, or
 * to one rebuilt from the suspend file. A new run and the developer mix share NewRun and differ
 * only in where the first stage's kanji come from. Each start function also returns the data it
 * stored.
 */
#include "Services/KanjiSubGame/CrossKanjiStart.h"

#include "Data/File/KanjiSubGame/CrossKanjiQuestionConditions.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiModeResultData.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"
#include "Services/KanjiSubGame/CrossKanjiQuestionTransactionService.h"

namespace game {
namespace {
using Manager = CrossKanjiQuestionDataManager;
using Scene = SceneTransitionManager::Scenes::Type;

std::shared_ptr<CrossKanjiQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<CrossKanjiQuestionTransactionService>();
}

void Store(const std::shared_ptr<CrossKanjiModeResultData>& data)
{
    ApplicationMemoryStorageManager::Instance().Save(Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA, data);
}

// Called by the menu's start and resume callbacks only. CrossKanjiGameModeInitialStart and
// DebugMixStart leave the flag as it is, so code that calls them directly has to set it as needed.
void LeaveDebugMode()
{
    ApplicationMemoryStorageManager::Instance().Save(Keys::QuestionDebug::DEBUG_CROSS_KANJI_QUESTION_DEBUG_MODE, false);
}

// A run at stage 0 asking questionKanji, with the manager's shuffled lists and pick-up indexes.
std::shared_ptr<CrossKanjiModeResultData> NewRun(const Manager& manager, const List<std::u16string>& questionKanji)
{
    auto data = std::make_shared<CrossKanjiModeResultData>();
    // Takes the count of the kanji actually passed in: a developer mix of 5 starts the result with
    // 5, whatever number stage 0 would draw by itself.
    data->crossKanjiResultStartInit(questionKanji.Count());
    data->questionKanjiList = questionKanji;
    data->currentAnswerLevel = Manager::crossKanjiQuizModeAnswerLevel(0);
    data->quizStageNo = 0;
    data->quizDummySelectionNum = Manager::crossKanjiQuizModeStageDataDummySelectionNum(0);
    data->quizAllStageNum = Manager::crossKanjiQuizModeAllStageNum();
    // Must come before the loop, which fills the lists one level at a time from 0 to
    // answerLevelNum - 1.
    data->initAnswerLevelShuffledKanjiList();
    for (int level = 0; level < Manager::answerLevelNum; ++level) {
        data->setAnswerLevelShuffledQuestionKanjiList(level, manager.shuffledQuestionKanjiList(level));
        // The index belongs to the shuffled order copied on the line above, so the two must come
        // from the same manager; an index from another shuffle would point at different kanji.
        data->replaceShuffledQuestionKanjiIndex(level, manager.shuffledQuestionKanjiIndexList()[level]);
    }
    // Stored once every field is filled, so the key is not given a half-built run. The caller gets
    // the same object that was handed to storage, not a copy.
    Store(data);
    return data;
}
} // namespace

KanjiGameStartEntry CrossKanjiStart::StartCrossKanjiGameMode()
{
    KanjiGameStartEntry entry;
    entry.scene = Scene::CrossKanjiQuestion;
    entry.suspendFileKey = CrossKanjiQuestionConditions::FileNameText;
    entry.selectedTypeWrite = KanjiGameStartEntry::SelectedTypeWrite::AtClick;
    entry.deleteSuspended = [] { Service()->DeleteCondition(); };
    entry.start = [] {
        LeaveDebugMode();
        CrossKanjiGameModeInitialStart();
    };
    entry.loadSuspended = []() -> std::optional<KanjiGameStartEntry::Suspended> {
        const auto loaded = Service()->LoadCondition();
        // A defined option may still hold null, and the pointer is dereferenced below, so both
        // cases are reported as no suspended run.
        if (!loaded.IsDefined() || !loaded.Get())
            return std::nullopt;
        const std::shared_ptr<CrossKanjiQuestionCondition> condition = loaded.Get();
        // The scene passed on resume is ignored: the run is rebuilt the same way wherever it was
        // paused. Capturing the shared pointer keeps the condition alive for the later
        // dereference.
        return KanjiGameStartEntry::Suspended {condition->sceneType, [condition](Scene) {
                                                   LeaveDebugMode();
                                                   CrossKanjiGameResumeStart(*condition);
                                               }};
    };
    return entry;
}

std::shared_ptr<CrossKanjiModeResultData> CrossKanjiStart::CrossKanjiGameModeInitialStart()
{
    Manager manager;
    manager.loadCrossKanjiQuestionData();
    manager.initializeShuffleQuestionList();
    // Needs the lists loaded and shuffled first. NewRun reads the manager's indexes after this
    // draw, so it stores them as the draw left them; calling it earlier could let later stages
    // pick the same kanji again.
    const List<std::u16string> stageKanji = manager.createCrossKanjiQuizModeQuestionData(0);
    return NewRun(manager, stageKanji);
}

std::shared_ptr<CrossKanjiModeResultData> CrossKanjiStart::CrossKanjiGameResumeStart(const CrossKanjiQuestionCondition& condition)
{
    auto data = Manager::RebuildModeResultData(condition, true);
    Store(data);
    return data;
}

std::shared_ptr<CrossKanjiModeResultData> CrossKanjiStart::DebugMixStart(const List<std::u16string>& questionKanji)
{
    // The given kanji replace only the draw for stage 0. The lists are still loaded and shuffled
    // because NewRun copies them into the run for the stages after it.
    Manager manager;
    manager.loadCrossKanjiQuestionData();
    manager.initializeShuffleQuestionList();
    return NewRun(manager, questionKanji);
}

} // namespace game
