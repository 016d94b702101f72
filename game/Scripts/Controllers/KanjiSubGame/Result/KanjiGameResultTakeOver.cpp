/*
 * Turns the play state of a finished stage into one object for the result screen and pays the
 * stamp's miles and coins along the way. CommitEntry builds it through Make, parks it in a static
 * slot and registers the binding's save and delete actions with the current hand-over.
 * TakeCommitted later empties that slot and gives the object out if the hand-over is still
 * committed to the result scene. Payment happens inside Make, so each further call for a run that
 * is not resumed pays again.
 */
#include "Controllers/KanjiSubGame/Result/KanjiGameResultTakeOver.h"

#include "Commons/Const.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/SuspendHandOver.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"

#include <exception>
#include <iterator>

namespace game {
namespace {

using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;

ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }

struct StampAward {
    int mile;
    int coin;
};

// By stamp index pair (0-1, 2-3, ... 8-9).
constexpr StampAward StampAwards[] = {{16, 2}, {14, 2}, {12, 1}, {10, 1}, {8, 0}};

bool IsTypeInRange(Type type)
{
    // BushuChoice is the upper bound, so a type added after it in the enum counts as out of range
    // and gets no binding.
    return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(Type::BushuChoice);
}

// The one committed by the move under way (it may be that of an earlier program run in a test binary:
// only the move's commit makes it current).
std::shared_ptr<KanjiGameResultTakeOver>& Committed()
{
    static std::shared_ptr<KanjiGameResultTakeOver> committed;
    return committed;
}

} // namespace

bool KanjiGameResultTakeOver::ClearsTheRun(const KanjiGameResultStage& stage)
{
    // The stage count must be above 0, or a stage left at 0 of 0 would pass as the last one.
    return stage.isStageCleared && stage.stageCount > 0 && stage.currentStageNo == stage.stageCount;
}

void KanjiGameResultTakeOver::AwardOf(bool isAllStageCleared, int stampIndex, int& mile, int& coin)
{
    // Clearing the whole run replaces the stamp's award and is not added to it.
    if (isAllStageCleared) {
        mile = KanjiGameResultController::AllStageClearedMile;
        coin = Const::AllStageClearedCoin;
    } else if (stampIndex >= 0 && stampIndex / 2 < static_cast<int>(std::size(StampAwards))) {
        // Two stamp indexes share one entry: index 5 gives 5 / 2 = 2, so 12 miles and 1 coin, and
        // index 9 gives entry 4, 8 miles and no coin. Index 10 would give entry 5, past the table,
        // and pays nothing. The test for 0 or more matters because -1 / 2 is 0 in C++, which would
        // pay the best award for no stamp.
        mile = StampAwards[stampIndex / 2].mile;
        coin = StampAwards[stampIndex / 2].coin;
    } else {
        mile = 0;
        coin = 0;
    }
}

std::shared_ptr<KanjiGameResultTakeOver> KanjiGameResultTakeOver::Make()
{
    auto take = std::make_shared<KanjiGameResultTakeOver>();
    take->isResume = Memory().PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
    take->kanjiGameType = Memory().Load<Type>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE).GetOrElse(Type::CrossKanjiQuiz);
    GameLog::Log(u"ゲーム結果 漢字ゲームタイプ:{0}", take->kanjiGameType);
    std::unique_ptr<KanjiGameResultBinding> binding =
        IsTypeInRange(take->kanjiGameType) ? KanjiGameResultBindings::Create(take->kanjiGameType) : nullptr;
    // Without a binding the result still carries an empty record, so its readers need no null
    // check. Nothing is paid, and the stage and rows keep their defaults.
    if (!binding) {
        take->record = std::make_shared<KanjiGameResultRecordData>();
        return take;
    }
    // Initialize comes first: it fills the rows and is told whether this is a resume before the
    // record and stage are read from the binding.
    binding->Initialize(take->rows, take->isResume);
    take->binding = std::move(binding);
    take->record = take->binding->Record();
    take->stage = take->binding->Stage();
    take->isAllStageCleared = ClearsTheRun(take->stage);
    // A resumed result leaves both amounts at 0 and adds nothing to the user, since its stamp was
    // paid when the stage was first taken over.
    if (!take->isResume) {
        AwardOf(take->isAllStageCleared, take->stage.stampIndex, take->getMileNum, take->getCoinNum);
        UserDataManager::Instance().AddMile(take->getMileNum);
        UserDataManager::Instance().AddCoin(take->getCoinNum);
    }
    return take;
}

void KanjiGameResultTakeOver::CommitEntry()
{
    // Cleared before Make runs, so a take-over left from an earlier move cannot be picked up if
    // this one ends early.
    Committed() = nullptr;
    std::shared_ptr<KanjiGameResultTakeOver> take;
    try {
        take = Make();
    } catch (const std::exception& error) {
        // Nothing handed over: the screen raises it again as it loads.
        GameLog::Warning(u"結果画面の引き継ぎなし: {0}", engine::ToUtf16(error.what()));
        return;
    }
    SuspendHandOver* handOver = SuspendHandOver::Current();
    if (!handOver)
        return;
    Committed() = take;
    // The two actions hold their own share of the binding, so it stays alive for a suspend after
    // the take-over itself is gone. For a game without a binding both do nothing.
    const std::shared_ptr<KanjiGameResultBinding> binding = take->binding;
    handOver->Commit(Scene::KanjiGameResult, {[binding] {
                                                   if (binding)
                                                       binding->SaveSuspend();
                                               },
                                                 [binding] {
                                                     if (binding)
                                                         binding->DeleteSuspend();
                                                 }});
}

std::shared_ptr<KanjiGameResultTakeOver> KanjiGameResultTakeOver::TakeCommitted()
{
    // Moved out before the checks, so the slot is empty afterwards whatever the outcome. A second
    // call gives null, and a take-over whose move is no longer the committed one is dropped.
    std::shared_ptr<KanjiGameResultTakeOver> take = std::move(Committed());
    const SuspendHandOver* handOver = SuspendHandOver::Current();
    if (!take || !handOver || !handOver->IsCommittedTo(Scene::KanjiGameResult))
        return nullptr;
    return take;
}

} // namespace game
