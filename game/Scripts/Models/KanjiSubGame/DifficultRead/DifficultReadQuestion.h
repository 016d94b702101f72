/*
 * Pairs three lists of shared reading questions with their stored names, so code that walks the
 * Fields table can fill them without knowing the class.
 */
#pragma once
// A difficult-reading question file; each file fills the one list it is read for.
#include <memory>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Reflection/Fields.h"

namespace game {

class DifficultReadQuestion final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = DifficultReadQuestion;
        // The strings are the stored names and need not follow a member rename; note that
        // varietyKanjiQuestion is singular, unlike the other two.
        return std::tuple {Field {"nandokuStationQuestions", &Self::nandokuStationQuestions, Access::Public},
            Field {"nandokuKanjiQuestions", &Self::nandokuKanjiQuestions, Access::Public},
            Field {"varietyKanjiQuestion", &Self::varietyKanjiQuestion, Access::Public}};
    }

    List<std::shared_ptr<ReadQuestion>> nandokuStationQuestions;
    List<std::shared_ptr<ReadQuestion>> nandokuKanjiQuestions;
    List<std::shared_ptr<ReadQuestion>> varietyKanjiQuestion;
};

} // namespace game
