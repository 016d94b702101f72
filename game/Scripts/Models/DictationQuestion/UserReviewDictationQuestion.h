/*
 * Stores marks that point at questions instead of copying them. A reader of the list finds the
 * question file from mode and level and then takes the entry at index. The list is handed out by
 * reference and accepts what it is given, so order and duplicates are up to the caller.
 */
#pragma once
// A review list: the questions marked for practice, each named by mode, level and index.
#include <cstdint>
#include <memory>
#include <tuple>

#include "Commons/Enums.h"
#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace game {

class UserReviewDictationQuestion {
public:
    // One marked question: the level's question file (min(level, 9) + 1) and its position there.
    class ReviewData final {
    public:
        using Base = engine::NoBase;
        static constexpr auto Fields()
        {
            using engine::Access;
            using engine::Field;
            return std::tuple {Field {"mode", &ReviewData::mode, Access::Protected},
                Field {"level", &ReviewData::level, Access::Protected},
                Field {"index", &ReviewData::index, Access::Protected}};
        }

        ReviewData() = default;
        ReviewData(Enums::DictationQuestionMode questionMode, std::int32_t questionLevel, std::int32_t questionIndex) :
            mode(questionMode), level(questionLevel), index(questionIndex)
        {
        }

        Enums::DictationQuestionMode Mode() const { return mode; }
        void SetMode(Enums::DictationQuestionMode value) { mode = value; }
        std::int32_t Level() const { return level; }
        void SetLevel(std::int32_t value) { level = value; }
        std::int32_t Index() const { return index; }
        void SetIndex(std::int32_t value) { index = value; }

    protected:
        // Part of the key: the same level and index name different questions in the read and the
        // write test.
        Enums::DictationQuestionMode mode = Enums::DictationQuestionMode::Read;
        // Levels 9 and 10 share a file: min(9, 9) + 1 and min(10, 9) + 1 are both 10, while level
        // 0 uses file 1.
        std::int32_t level = 0;
        // A position, not an identifier, so reordering a question file makes stored marks point at
        // other questions.
        std::int32_t index = 0;
    };

    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {
            engine::Field {"reviewDatas", &UserReviewDictationQuestion::reviewDatas, engine::Access::Protected}};
    }

    virtual ~UserReviewDictationQuestion() = default;

    List<std::shared_ptr<ReviewData>>& ReviewDatas() { return reviewDatas; }
    const List<std::shared_ptr<ReviewData>>& ReviewDatas() const { return reviewDatas; }
    void SetReviewDatas(List<std::shared_ptr<ReviewData>> value) { reviewDatas = std::move(value); }

protected:
    List<std::shared_ptr<ReviewData>> reviewDatas;
};

} // namespace game
