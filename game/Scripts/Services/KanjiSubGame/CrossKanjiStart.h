#pragma once
// The sub-game menu's start of the cross-kanji puzzle (type 0, scene 410): the menu builds the in-play
// data, a fresh run's on a new start and one rebuilt from the suspend file on a resume, and stores it
// under Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA. The developer menu's fixed mix of
// questions is built here too.
#include <memory>
#include <string>

#include "Framework/List.h"
#include "Services/KanjiSubGame/KanjiGameStartTable.h"

namespace game {

class CrossKanjiModeResultData;
class CrossKanjiQuestionCondition;

class CrossKanjiStart final {
public:
    CrossKanjiStart() = delete;

    static KanjiGameStartEntry StartCrossKanjiGameMode();
    // A new run at stage 0, stored.
    static std::shared_ptr<CrossKanjiModeResultData> CrossKanjiGameModeInitialStart();
    // The run rebuilt from a suspended stage, stored.
    static std::shared_ptr<CrossKanjiModeResultData> CrossKanjiGameResumeStart(const CrossKanjiQuestionCondition& condition);
    // A whole run at stage 0 whose first stage asks the given kanji in order (the developer mix), stored.
    static std::shared_ptr<CrossKanjiModeResultData> DebugMixStart(const List<std::u16string>& questionKanji);
};

} // namespace game
