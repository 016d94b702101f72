/*
 * Defines a sample record and the answer record nested in it, with a function that fills them with
 * fixed data. Each type lists its members in Fields, pairing a stored name with a member pointer,
 * so that generic code can walk a record without knowing its type. Filled builds a new record on
 * each call, with the same contents every time, so repeated runs work on equal data.
 */
#pragma once
// A stand-in for a game's play state, shaped as those records are (counters, texts, lists of
// question indices, a list of answer records), for the files whose records are defined elsewhere.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Commons/Enums.h"
#include "Framework/List.h"
#include "Reflection/Fields.h"

namespace bench {

class AnswerSample final {
public:
    using Base = engine::NoBase;
    // The names here are strings separate from the members: renaming a member leaves its listed
    // name as it was, and a new member stays out of the list until it is added.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        return std::tuple {Field {"questionIndex", &AnswerSample::questionIndex, Access::Public},
            Field {"answer", &AnswerSample::answer, Access::Public},
            Field {"isRight", &AnswerSample::isRight, Access::Public},
            Field {"time", &AnswerSample::time, Access::Public}};
    }
    std::int32_t questionIndex = 0;
    std::u16string answer;
    bool isRight = false;
    float time = 0;
};

class PlayStateSample final {
public:
    using Base = engine::NoBase;
    // Follows the order in which the members are declared. Lists and nested answers are entries
    // like the plain numbers.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using S = PlayStateSample;
        return std::tuple {Field {"sceneType", &S::sceneType, Access::Public},
            Field {"stageNo", &S::stageNo, Access::Public}, Field {"point", &S::point, Access::Public},
            Field {"combo", &S::combo, Access::Public}, Field {"remainTime", &S::remainTime, Access::Public},
            Field {"difficulty", &S::difficulty, Access::Public}, Field {"title", &S::title, Access::Public},
            Field {"questionIndexes", &S::questionIndexes, Access::Public},
            Field {"usedWords", &S::usedWords, Access::Public}, Field {"answers", &S::answers, Access::Public}};
    }

    // Leaves sceneType and combo at their default of 0; the other members are set. The caller
    // shares ownership of the result.
    static std::shared_ptr<PlayStateSample> Filled()
    {
        auto state = std::make_shared<PlayStateSample>();
        state->stageNo = 12;
        state->point = 4350;
        state->remainTime = 41.5F;
        state->difficulty = game::Enums::Difficulty::Middle;
        state->title = u"四字熟語ステージ";
        // Multiplies before taking the remainder, so the indices are spread out and stay below
        // 500: 0, 13, 26, up to 494 for i = 38, then 507 wraps to 7. No index repeats within the
        // 40.
        for (int i = 0; i < 40; ++i)
            state->questionIndexes.Add(i * 13 % 500);
        // The same word ten times, so the list has length but no variety.
        for (int i = 0; i < 10; ++i)
            state->usedWords.Add(u"一期一会");
        // Each pass makes its own answer object, because the list holds shared pointers and
        // reusing one would make all ten entries the same. Answers 0, 3, 6 and 9 are wrong and the
        // other six right.
        for (int i = 0; i < 10; ++i) {
            auto answer = std::make_shared<AnswerSample>();
            answer->questionIndex = i;
            answer->answer = u"温故知新";
            answer->isRight = i % 3 != 0;
            answer->time = 3.25F;
            state->answers.Add(answer);
        }
        return state;
    }

    std::int32_t sceneType = 0;
    std::int32_t stageNo = 0;
    std::int32_t point = 0;
    std::int32_t combo = 0;
    float remainTime = 0;
    // The empty braces start it at the enum's zero value, so that it is never read uninitialised.
    game::Enums::Difficulty difficulty {};
    std::u16string title;
    game::List<std::int32_t> questionIndexes;
    game::List<std::u16string> usedWords;
    game::List<std::shared_ptr<AnswerSample>> answers;
};

} // namespace bench
