/*
 * Common part of the per-question entries: the result type and a text, plus the field description
 * that derived classes reach through Base. Entries of different classes can therefore share one
 * list of base pointers.
 */
#pragma once
// The base of every per-question entry of a sub-game result; the stage quizzes keep plain base entries.
#include <tuple>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class KanjiGameResultQuestionDataBase {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGameResultQuestionDataBase;
        return std::tuple {Field {"dataType", &Self::dataType, Access::Public},
            Field {"dataTypeString", &Self::dataTypeString, Access::Public}};
    }

    // Makes the class polymorphic, so a base pointer can be cast down with a checked cast.
    virtual ~KanjiGameResultQuestionDataBase() = default;

    // The initial value is only a placeholder; NewEntry overwrites it with the requested type.
    KANJI_GAME_RESULT_DATA_TYPE dataType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeCrossKanji;
    NullableText dataTypeString;
};

class AroundJapanKanjiResultQuestionData final : public KanjiGameResultQuestionDataBase {
public:
    using Base = KanjiGameResultQuestionDataBase;
    // Adds no fields of its own, so the tuple is empty and the class differs from the base by type
    // alone.
    static constexpr auto Fields() { return std::tuple {}; }
};

} // namespace game
