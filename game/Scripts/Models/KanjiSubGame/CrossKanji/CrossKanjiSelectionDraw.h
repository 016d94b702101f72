#pragma once
// What one cross-kanji question shows: the shown neighbours drawn from the body's kanji, and the eight
// choices (the answer, the stage's share of related kanji that complete one of the shown words, and
// random kanji of the answer's level). Every draw is bounded: it takes from what is left and raises
// the argument error when too little is left.
#include <cstdint>
#include <string>

#include "Framework/List.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionData.h"

namespace game {

class CrossKanjiQuestionDataManager;

struct CrossKanjiSelection {
    List<std::u16string> choices;
    std::int32_t correctSelectionNo = 0;
};

class CrossKanjiSelectionDraw final {
public:
    CrossKanjiSelectionDraw() = delete;

    static constexpr std::int32_t SelectionNum = 8;

    // Two of the body's prefix kanji above and left, two postfix kanji below and right, swap-shuffled.
    static CrossKanjiQuestionDispData MakeDisp(const CrossKanjiQuestionBody& body, bool showAnswer);
    // Kanji of other questions that complete one of the shown words, in file order, without repeats.
    static List<std::u16string> RelatedKanji(const CrossKanjiQuestionData& questions, const CrossKanjiQuestionDispData& disp);
    // The eight choices in shuffled order; randomNum of the seven wrong ones are random kanji of the
    // answer's level, the others related kanji (topped up from the level when too few are related).
    // levelKanji: the answer level's kanji.
    static CrossKanjiSelection MakeSelection(const CrossKanjiQuestionData& questions, const List<std::u16string>& levelKanji,
        const CrossKanjiQuestionBody& body, const CrossKanjiQuestionDispData& disp, std::int32_t randomNum);
    // The same with the manager's questions and the body's level list.
    static CrossKanjiSelection MakeSelection(const CrossKanjiQuestionDataManager& manager,
        const CrossKanjiQuestionBody& body, const CrossKanjiQuestionDispData& disp, std::int32_t randomNum);
};

} // namespace game
