#pragma once
// The crest and choice draw of the family-crest quiz: a crest the run has not asked yet, and for the
// other buttons crests whose names differ from every name already among the choices. Both draw from
// what is left; nothing left is the argument error (the error popup), never an endless redraw.
#include <cstdint>
#include <memory>

#include "Framework/List.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestion.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionCondition.h"

namespace game {

class FamilyCrestQuestionDraw final {
public:
    FamilyCrestQuestionDraw() = delete;

    // Sets the current crest (index, question, the run's list of crests asked) and the captions of
    // choiceNum buttons, the right name at a random button.
    static void SettingQuestionData(FamilyCrestQuestionCondition& condition,
        const List<std::shared_ptr<FamilyCrestQuestion>>& crests, std::int32_t choiceNum);
};

} // namespace game
