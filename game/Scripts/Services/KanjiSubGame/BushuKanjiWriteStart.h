#pragma once
// The sub-game menu's start of writing kanji from a radical (type 19, scene 450): a new run's play
// state built and stored for the game, or a suspended one handed back (to the game, or to the result
// screen where it was paused). The game type is written once the play state is stored.
#include <memory>

#include "Services/KanjiSubGame/KanjiGameStartTable.h"

namespace game {

class BushuKanjiWriteCondition;

class BushuKanjiWriteStart final {
public:
    BushuKanjiWriteStart() = delete;

    static KanjiGameStartEntry StartBushuKanjiWriteQuestion();
    // A new run at stage 0, stored under the game's key.
    static void BushuKanjiWriteQuestionModeInitialStart();
    // The stored play state under the game's key; the game resumes its question unless it was saved
    // on the result screen.
    static void BushuKanjiWriteQuestionResumeStart(
        const std::shared_ptr<BushuKanjiWriteCondition>& condition, bool isResultResume);
};

} // namespace game
