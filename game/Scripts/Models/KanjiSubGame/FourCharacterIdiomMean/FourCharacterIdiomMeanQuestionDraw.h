#pragma once
// The idiom and choice draw of the idiom-from-meaning quiz. The stage's level is one of
// FourCharacterIdiomMeanStageData::LevelTotal equal blocks of the idiom list; the question is an idiom
// of that block the run has not asked, the other buttons other idioms of the block (they may have
// been asked before). Both draw from what is left; nothing left is the argument error (the error
// popup), never an endless redraw.
#include "Framework/List.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionCondition.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanStageData.h"

#include <memory>

namespace game {

class FourCharacterIdiomMeanQuestionDraw final {
public:
    FourCharacterIdiomMeanQuestionDraw() = delete;

    // Sets the current idiom (index, record, the run's list of idioms asked), the right button and the
    // data index of each of the stage's choice buttons.
    static void SettingQuestionData(FourCharacterIdiomMeanQuestionCondition& condition,
        const List<std::shared_ptr<FourCharacterIdiom>>& idioms, const FourCharacterIdiomMeanStage& stage);
};

} // namespace game
