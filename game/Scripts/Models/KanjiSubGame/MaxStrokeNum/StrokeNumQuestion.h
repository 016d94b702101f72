/*
 * Describes the quiz's kanji pool as reflected data: an outer type wraps a list of rows, and each
 * row pairs one stroke count with its kanji strings. The Fields tuples bind the JSON key names to
 * the members.
 */
#pragma once
// The stroke-count lists of the maximum-stroke-number quiz: for each stroke count, kanji with exactly
// that many strokes.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Reflection/Fields.h"

namespace game {

class StrokeNumQuestion final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = StrokeNumQuestion;
        // These strings are the keys looked up in the JSON, so renaming one without changing the
        // resource leaves that member unfilled.
        return std::tuple {Field {"questionStrokeNum", &Self::questionStrokeNum, Access::Public},
            Field {"strokeKanjiList", &Self::strokeKanjiList, Access::Public}};
    }

    std::int32_t questionStrokeNum = 0;
    // Each element is a string, not a single char16_t, so a kanji that needs a surrogate pair fits
    // too.
    List<std::u16string> strokeKanjiList;
};

class StrokeNumQuestions final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"strokeNumKanjiQuestion", &StrokeNumQuestions::strokeNumKanjiQuestion, Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/StrokeNum/stroke_num_kanji_question";

    List<StrokeNumQuestion> strokeNumKanjiQuestion;
};

} // namespace game
