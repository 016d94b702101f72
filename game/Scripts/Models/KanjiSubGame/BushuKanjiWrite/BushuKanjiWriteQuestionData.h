#pragma once
// The questions of the radical-writing game ("Json/Bushu/json_bushu_kanji_write_list"): per question a
// radical's name, its answer level (1 to 5) and every kanji accepted as an answer.
#include <cstdint>
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace game {

class BushuKanjiWriteQuestionDataList final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = BushuKanjiWriteQuestionDataList;
        return std::tuple {Field {"answerLevel", &Self::answerLevel, Access::Public},
            Field {"bushuName", &Self::bushuName, Access::Public},
            Field {"bushuKanjiList", &Self::bushuKanjiList, Access::Public}};
    }

    std::int32_t answerLevel = 0;
    std::u16string bushuName;
    List<std::u16string> bushuKanjiList;
};

class BushuKanjiWriteQuestionDataLists final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {
            "bushuNameKanjiList", &BushuKanjiWriteQuestionDataLists::bushuNameKanjiList, engine::Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/Bushu/json_bushu_kanji_write_list";
    static constexpr std::int32_t LevelCount = 5;

    // Reads the resource and checks that every level has questions and every question a known level
    // and at least as many accepted kanji as the cells of its stages: an ArgumentException names the
    // first fault (the error popup), so a stage can never index an empty level.
    static List<BushuKanjiWriteQuestionDataList> Load();
    // The check alone, on questions already read.
    static void Validate(const List<BushuKanjiWriteQuestionDataList>& questions);

    List<BushuKanjiWriteQuestionDataList> bushuNameKanjiList;
};

} // namespace game
