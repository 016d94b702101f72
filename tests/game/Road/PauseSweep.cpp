/*
 * Plays one sub-game from its menu to the ranking and, at regular frames, forks the process to try
 * a pause at that very moment. The child pauses, ends and restarts the program, resumes from the
 * prompt and plays to the ranking, then sends its result back through a pipe; the parent goes on
 * playing without a pause. Both plays advance through the same Tick, which also notes the points
 * each result page shows. Parent and child write to the same folders, so these are copied before
 * each fork and put back after it. When the parent has reached the ranking, its own result is the
 * reference for those of the children.
 */
#include "game/Road/PauseSweep.h"

#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupWindow.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Controllers/KanjiSubGame/Ranking/KanjiGameRankingViewController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Entities/User/UserData2.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"
#include "game/Road/Road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace game::test {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Scene = Scenes::Type;

// Answers, popup closing and taps on the result page happen on every eighth tick only, which
// leaves the screens frames to react in between.
constexpr int ActEvery = 8;
constexpr int PlayFrames = 8000;
// The sweep covers the first stage, its result and this many frames of the next stage.
constexpr int NextStageFrames = 40;
const std::string ErrorLine = "[GlobalErrorHandleManager] handle error title:";

template <class T>
T* Find()
{
    return engine::Object::FindObjectOfType<T>();
}

// Closes the topmost popup but a confirm prompt (how-to pages, achievements reached, an error) with its OK.
void CloseTopPopup()
{
    const auto windows = engine::Object::FindObjectsOfType<OverlayPopupWindow>();
    // A confirm prompt is left alone because it asks for a decision: OpenGame has to see the
    // resume prompt and answer it itself.
    if (windows.empty() || dynamic_cast<ConfirmPopupWindow*>(windows.back()))
        return;
    if (engine::GameObject* ok = ActiveDescendant(windows.back()->gameObject(), "OkButton"))
        engine::HeadlessEngine::Tap(*ok);
}

// False for an empty reference, a hidden object or a tap that was not taken.
bool TapShown(const engine::Ref<engine::GameObject>& object)
{
    return object && object->activeInHierarchy() && engine::HeadlessEngine::Tap(*object);
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ignored;
    // The target is emptied first, so files that exist only there do not survive the copy. If the
    // source does not exist, the target stays absent as well.
    std::filesystem::remove_all(to, ignored);
    if (std::filesystem::exists(from))
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

void Fail(SweepOutcome& outcome, const std::string& text)
{
    // Only the first failure is kept, as later ones tend to follow from it. The text is cut to a
    // fixed buffer inside the outcome, which travels through the pipe as plain bytes and so cannot
    // hold a string.
    if (outcome.failure[0] == '\0')
        std::snprintf(outcome.failure, sizeof outcome.failure, "%s", text.c_str());
}

} // namespace

PauseSweep::PauseSweep(const SweepGame& sweptGame) : game(sweptGame), road(std::make_unique<Road>()) {}

// Defined where Road is a complete type, which the unique_ptr needs to delete it.
PauseSweep::~PauseSweep() = default;

void PauseSweep::StartProgram()
{
    road->StartProgram();
    road->ClosePopups(20);
    // Done at each start, fresh or resumed: releases are attained and the instruction pages marked
    // as opened, so that neither locks nor how-to pages stand in the way of the play.
    SubGameMenus::AttainEveryRelease();
    for (const auto& page : std::filesystem::directory_iterator(QUORRIN_RESOURCE_DIR "/Html"))
        if (page.path().filename().string().starts_with("operating_instruction"))
            UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page.path().filename().string()), 1);
}

// From the sub-game menu into the game: true when a resume prompt was answered with OK.
bool PauseSweep::OpenGame()
{
    GameWorld& world = road->world();
    GameWorld::Transitions().LoadAsyncAdditive(Scene::KanjiGameTopMenu, SceneTransitionManager::TransitionType::Type::Right);
    world.Frames(1);
    world.Settle();
    for (const auto& cell : Find<KanjiGameMenuController>()->menuCells)
        if (cell && cell->KanjiGameType() == game.type)
            cell->MenuButtonController()->button->Press();
    const auto prompt = [] { return Find<ConfirmPopupWindow>(); };
    // The prompt may open over the menu or only after the change of scene, so it is awaited twice.
    // A game with a startRun step gets the longer second wait, as its run does not begin by
    // itself.
    world.RunUntil([&] { return prompt() != nullptr || GameWorld::Transitions().IsTransition(); }, 10);
    world.Settle();
    world.RunUntil([&] { return prompt() != nullptr; }, game.startRun ? 20 : 1);
    if (ConfirmPopupWindow* window = prompt()) {
        window->OnOk();
        world.Frames(1);
        world.Settle();
        return true;
    }
    // Reached only without a prompt: a resumed run must not be started anew.
    if (game.startRun) {
        game.startRun();
        world.Frames(1);
        world.Settle();
    }
    return false;
}

bool PauseSweep::Tick()
{
    ++ticks;
    // Popups are closed even during a transition; everything below waits until it is over.
    if (ticks % ActEvery == 0)
        CloseTopPopup();
    if (GameWorld::Transitions().IsTransition())
        return false;
    if (GameWorld::Transitions().isActiveScene(Scene::KanjiGameRanking))
        return true;
    if (GameWorld::Transitions().isActiveScene(game.scene) && ticks % ActEvery == 0)
        game.answer();
    // Called on each tick and not just on the eighth, so that the points are noted as soon as the
    // page is ready.
    if (GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult))
        OnResult();
    return false;
}

void PauseSweep::OnResult()
{
    KanjiGameResultController* result = Find<KanjiGameResultController>();
    if (!result || result->IsLeaving() || (result->maskImageView && result->maskImageView->activeInHierarchy()))
        return;
    const KanjiGameResultRecordData& record = *result->ResultRecordData();
    // Set when the points are noted, not when a button is tapped: one visit to the page gives one
    // entry, while the tap may be repeated until the page leaves. The play loops clear it once
    // another scene is active.
    if (!resultTapped) {
        shown.push_back({result->CurrentStageNo(), record.ScoreValue(), record.BonusScoreValue(), record.TotalScoreValue()});
        resultTapped = true;
    }
    if (ticks % ActEvery != 0)
        return;
    // A pause on the result page shows the same stage twice, so the entries cannot simply be
    // counted. Stages {1, 1} still mean the first stage and lead to the next one; {1, 2} lead to
    // the exit. There is at least one entry here, so front() is valid.
    const bool firstStage = std::all_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.stageNo == shown.front().stageNo; });
    if (firstStage && result->IsNextStageEnable() && !result->IsAllStageCleared())
        TapShown(result->nextButtonObj);
    else
        TapShown(result->exitButtonObj);
}

bool PauseSweep::PlayToRanking(int maxFrames, std::string& failure)
{
    // The failure text is written only when the frames run out; after a success it stays as the
    // caller passed it.
    for (int i = 0; i < maxFrames; ++i) {
        if (!GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult))
            resultTapped = false;
        if (Tick())
            return true;
        road->world().Frames(1);
    }
    const auto active = GameWorld::Transitions().GetActiveScene();
    failure = "no way on: stuck on scene " + std::to_string(active.IsDefined() ? static_cast<int>(active.Get()) : -1);
    return false;
}

SweepOutcome PauseSweep::Outcome(std::string failure) const
{
    SweepOutcome outcome;
    std::string stagesShown;
    for (const Shown& s : shown)
        stagesShown += " stage " + std::to_string(s.stageNo) + ": " + std::to_string(s.score) + "+" +
            std::to_string(s.bonus) + ", total " + std::to_string(s.total) + ";";
    // Adds to each failure where the play resumed and what the result pages showed.
    const auto fail = [&](const std::string& text) {
        Fail(outcome, text + " (resumed on scene " + std::to_string(resumedOn) + ", shown:" + stagesShown + ")");
    };
    if (!failure.empty())
        fail(failure);
    if (const int errors = static_cast<int>(std::count_if(road->world().log().begin(), road->world().log().end(),
            [](const std::string& line) { return line.starts_with(ErrorLine); })))
        fail("an error popup opened: " + *std::find_if(road->world().log().begin(), road->world().log().end(),
            [](const std::string& line) { return line.starts_with(ErrorLine); }));
    // Keeps the points once for each stage, so a page shown again after a resume is not added
    // twice but must show the same points. For example, stage 1 with 300+50 shown twice and stage
    // 2 with 400+10 sum to 760, and the last page must give 760 as its total.
    std::map<int, int> stages;
    for (const Shown& s : shown) {
        const auto [at, inserted] = stages.emplace(s.stageNo, s.score + s.bonus);
        if (!inserted && at->second != s.score + s.bonus)
            fail("stage " + std::to_string(s.stageNo) + " shown twice with different points");
    }
    int sum = 0;
    for (const auto& [stage, points] : stages)
        sum += points;
    // -1 stands for a play that never showed a result; it cannot equal the sum of 0, so it is
    // reported.
    outcome.runTotal = shown.empty() ? -1 : shown.back().total;
    if (stages.size() != 2)
        fail(std::to_string(stages.size()) + " stages shown");
    if (outcome.runTotal != sum)
        fail("run total " + std::to_string(outcome.runTotal) + " is not the sum of its stages " + std::to_string(sum));
    const UserData2& user = *UserDataManager::Instance().UserData();
    outcome.coin = user.coin;
    outcome.mile = user.mile;
    const auto rows = KanjiGameRankingViewController::RankingRows(game.type);
    outcome.rankingRows = static_cast<int>(rows.size());
    outcome.rankingPoint = rows.empty() ? 0 : rows.front()->Point();
    auto service = ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    outcome.playCount = service->LoadGameTotalRecord()->gamePlayRecordData(static_cast<int>(game.type))->GamePlayCount();
    // The play began on a fresh data folder, so one run leaves exactly one row and one recorded
    // play. A second of either means that the resume counted the run twice.
    if (outcome.rankingRows != 1 || outcome.rankingPoint != outcome.runTotal)
        fail(std::to_string(outcome.rankingRows) + " ranking rows, the first of " +
                std::to_string(outcome.rankingPoint) + " points for a run of " + std::to_string(outcome.runTotal));
    if (outcome.playCount != 1)
        fail(std::to_string(outcome.playCount) + " plays recorded");
    return outcome;
}

SweepOutcome PauseSweep::PauseAndResume()
{
    road->world().headless.engine().PauseApp(true);
    road->EndProgram();
    StartProgram();
    // The play on needs no fine steps: frames of 1/20 s, as on a slow machine.
    road->world().headless.SetFixedDelta(1.0f / 20);
    // The child inherits the flag from the moment of the fork; the resumed program's result page
    // has to be noted afresh. The entries in shown are kept, as they belong to the same run.
    resultTapped = false;
    if (!OpenGame())
        return Outcome("no resume prompt: the suspend file is missing");
    const auto active = GameWorld::Transitions().GetActiveScene();
    resumedOn = active.IsDefined() ? static_cast<int>(active.Get()) : -1;
    std::string failure;
    // The return value is not needed: the failure stays empty on success and Outcome reports it
    // otherwise.
    PlayToRanking(PlayFrames, failure);
    SweepOutcome outcome = Outcome(failure);
    // QUORRIN_SWEEP_AT=frame: that pause point alone, with the resumed program's log.
    if (std::getenv("QUORRIN_SWEEP_AT"))
        for (const std::string& line : road->world().log())
            std::fprintf(stderr, "%s\n", line.c_str());
    return outcome;
}

SweepOutcome PauseSweep::ForkAt(int pauseFrame)
{
    const std::filesystem::path backup = road->DataPath().string() + "-backup";
    const std::filesystem::path preferencesBackup = road->PreferencesFolder().string() + "-backup";
    CopyFolder(road->DataPath(), backup);
    CopyFolder(road->PreferencesFolder(), preferencesBackup);
    // Flushed before the fork, or text still buffered would exist in both processes and could be
    // printed twice.
    std::fflush(nullptr);
    int channel[2];
    SweepOutcome outcome;
    if (::pipe(channel) != 0) {
        Fail(outcome, "no pipe");
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // A failed gtest check in the child would not count in the parent, so all findings go into
        // the outcome.
        const SweepOutcome resumed = PauseAndResume();
        // The child then leaves with _exit, without running the parent's destructors or the rest
        // of the tests.
        [[maybe_unused]] const auto written = ::write(channel[1], &resumed, sizeof resumed);
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent has closed its own write end by now, so a child that dies without writing gives
    // an end of file here instead of a wait without end. A failed fork gives -1 and is skipped.
    const bool read = child > 0 && ::read(channel[0], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
    ::close(channel[0]);
    int status = 0;
    // The child must be gone before the folders are put back, as it works in them.
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (!read)
        Fail(outcome, "the resumed program ended without a word (status " + std::to_string(status) + ") at frame " +
                std::to_string(pauseFrame));
    CopyFolder(backup, road->DataPath());
    CopyFolder(preferencesBackup, road->PreferencesFolder());
    std::error_code ignored;
    std::filesystem::remove_all(backup, ignored);
    std::filesystem::remove_all(preferencesBackup, ignored);
    return outcome;
}

// Points, rows and play count are already checked within each outcome; coins and miles have no
// such inner rule and are compared with the play without a pause.
void PauseSweep::Check(const SweepOutcome& outcome, const SweepOutcome& reference, int pauseFrame) const
{
    const std::string at = game.name + ", paused at frame " + std::to_string(pauseFrame) + ": ";
    EXPECT_STREQ(outcome.failure, "") << at;
    EXPECT_EQ(outcome.coin, reference.coin) << at << "coins";
    EXPECT_EQ(outcome.mile, reference.mile) << at << "miles";
}

void PauseSweep::Run()
{
    StartProgram();
    ASSERT_FALSE(OpenGame()) << "a fresh data folder has no suspend file";
    GameWorld& world = road->world();
    ASSERT_TRUE(world.RunUntil([&] {
        return GameWorld::Transitions().isActiveScene(game.scene) && !GameWorld::Transitions().IsTransition();
    })) << game.name << " did not start";
    int nextStageFrom = -1;
    bool sweeping = true;
    bool ranked = false;
    for (frame = 0; frame < PlayFrames && !ranked; ++frame) {
        const char* only = std::getenv("QUORRIN_SWEEP_AT");
        // The fork comes before the tick of that frame, so frame 0 is a pause before the first
        // answer. With every = 30 and a stride factor of 1 the points are 0, 30, 60 and so on;
        // QUORRIN_SWEEP_AT replaces them by a single one.
        if (sweeping && (only ? frame == std::atoi(only) : frame % (game.every * SweepStrideFactor()) == 0)) {
            outcomes.emplace_back(frame, ForkAt(frame));
            ++pausePoints;
        }
        if (!GameWorld::Transitions().isActiveScene(Scene::KanjiGameResult))
            resultTapped = false;
        ranked = Tick();
        world.Frames(1);
        // The game scene being active after a result has been noted means that the next stage has
        // begun.
        const bool inNextStage = !shown.empty() && GameWorld::Transitions().isActiveScene(game.scene) &&
            !GameWorld::Transitions().IsTransition();
        if (inNextStage && nextStageFrom < 0)
            nextStageFrom = frame;
        // With the next stage first seen at frame 500, the difference exceeds 40 at the end of
        // frame 541, which is thus the last that can be a pause point. The play itself goes on to
        // the ranking.
        if (nextStageFrom >= 0 && frame - nextStageFrom > NextStageFrames)
            sweeping = false;
    }
    ASSERT_TRUE(ranked) << game.name << ": the play did not reach the ranking";
    const SweepOutcome reference = Outcome("");
    EXPECT_STREQ(reference.failure, "") << game.name << " without a pause";
    // The outcomes are held back until now because the reference exists only once the unpaused
    // play has ended.
    for (const auto& [pauseFrame, outcome] : outcomes)
        Check(outcome, reference, pauseFrame);
}

} // namespace game::test
