#pragma once
// The word pairs of the antonym pairing quiz: a word, its antonym and their readings (not shown).
#include <string>
#include <tuple>

#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Reflection/Fields.h"

namespace game {

class AntonymQuestionData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = AntonymQuestionData;
        return std::tuple {Field {"questionKanji", &Self::questionKanji, Access::Public},
            Field {"questionRead", &Self::questionRead, Access::Public},
            Field {"antonymKanji", &Self::antonymKanji, Access::Public},
            Field {"antonymRead", &Self::antonymRead, Access::Public}};
    }

    std::u16string questionKanji;
    std::u16string questionRead;
    std::u16string antonymKanji;
    std::u16string antonymRead;
};

class AntonymQuestions final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"antonymQuestion", &AntonymQuestions::antonymQuestion, Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/Antonym/antonym_question";

    List<AntonymQuestionData> antonymQuestion;
};

// Every row of the run: six cells and thirty seconds a question.
struct AntonymQuestionStageData {
    std::int32_t answerSelectionNum = 6;
    std::int32_t answerLimitTime = 30;
};

class AntonymQuestionStageDataList final {
public:
    AntonymQuestionStageDataList() = delete;

    static constexpr std::int32_t StageMax = 20;
    static constexpr std::int32_t RowCount = 30;
    // The row of stage n (1-based); a stage outside the table takes the nearest row.
    static const AntonymQuestionStageData& Stage(std::int32_t stageNo);
};

} // namespace game
