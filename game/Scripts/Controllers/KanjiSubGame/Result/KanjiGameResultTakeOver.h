#pragma once
// The result screen's take-over of a finished stage: the game type, the play state taken from the
// game with its rows and stage, and the miles and coins the stamp pays, paid here unless the screen
// is reopened from a suspend file. A move into the result screen makes it as the move starts and
// commits the suspend file to it, so a pause on any frame of the slide finds it made exactly once.
#include "Commons/Enums.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"

#include <memory>

namespace game {

struct KanjiGameResultTakeOver {
    Enums::KanjiGameType kanjiGameType = Enums::KanjiGameType::CrossKanjiQuiz;
    bool isResume = false;
    // Null for a game without a result binding.
    std::shared_ptr<KanjiGameResultBinding> binding;
    KanjiGameResultRows rows;
    KanjiGameResultStage stage;
    std::shared_ptr<KanjiGameResultRecordData> record;
    bool isAllStageCleared = false;
    int getMileNum = 0;
    int getCoinNum = 0;

    // Takes over the stored play state (the get-or-throw error when the game stored none) and pays.
    static std::shared_ptr<KanjiGameResultTakeOver> Make();
    // The entry of every move into the result screen: the take-over, committed as the suspend file.
    static void CommitEntry();
    // The take-over the move under way committed, handed to the screen once; null when none.
    static std::shared_ptr<KanjiGameResultTakeOver> TakeCommitted();

    static bool ClearsTheRun(const KanjiGameResultStage& stage);
    // The miles and coins of a stamp index (-1 none), or of a run whose last stage was cleared.
    static void AwardOf(bool isAllStageCleared, int stampIndex, int& mile, int& coin);
};

} // namespace game
