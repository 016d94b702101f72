/*
 * Links a choice button to a blank through two numbers, the blank's index in the list and its
 * character position, both -1 while the button is unused.
 */
#pragma once
// One choice button of the idiom fill-in: its character and the blank it was last placed into.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class FourIdiomKanjiSelectionInfo final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourIdiomKanjiSelectionInfo;
        return std::tuple {Field {"selectionIndex", &Self::selectionIndex, Access::Public},
            Field {"selectionString", &Self::selectionString, Access::Public},
            Field {"answerInfoListIndex", &Self::answerInfoListIndex, Access::Public},
            Field {"answerPosition", &Self::answerPosition, Access::Public}};
    }

    static constexpr std::int32_t cNoAnswerPosition = -1;

    FourIdiomKanjiSelectionInfo() = default;
    // Sets only the button's own index; the text is filled in later and both links start at -1.
    explicit FourIdiomKanjiSelectionInfo(std::int32_t index) : selectionIndex(index) {}

    // Looks at answerPosition alone, so code that places or frees a button must keep
    // answerInfoListIndex in step with it.
    bool isSelectionNoAnswered() const { return answerPosition == cNoAnswerPosition; }

    std::int32_t selectionIndex = 0;
    NullableText selectionString;
    std::int32_t answerInfoListIndex = cNoAnswerPosition;
    std::int32_t answerPosition = cNoAnswerPosition;
};

} // namespace game
