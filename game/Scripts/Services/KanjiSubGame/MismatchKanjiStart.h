#pragma once
// The sub-game menu's start of the odd-one-out puzzle (type 1, scene 411): the menu builds its in-play
// data, fresh with newly shuffled level orders, or rebuilt from the suspend file. The game type is
// written at the click.
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

#include <memory>

namespace game {

class MismatchKanjiModeResultData;
class MismatchKanjiQuestionCondition;

class MismatchKanjiStart final {
public:
    MismatchKanjiStart() = delete;

    // A run at stage 1, stored under "MISMATCH_KANJI_RESULT_DATA".
    static std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiGameModeInitialStart();
    // The suspended play, stored under the same key; it restores a question in progress unless it was
    // saved on the result screen.
    static std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiGameResumeStart(
        const MismatchKanjiQuestionCondition& condition);
    static KanjiGameStartEntry StartEntry();
};

} // namespace game
