#pragma once
// How a question of a sub-game ended, one enumeration per entry class of the result model.
#include <cstdint>

namespace game {

enum class CrossKanjiAnswerType : std::int32_t {
    eNoData = -1,
    eNormalCorrect = 0,
    eHintCorrect = 1,
    eSecondCorrect = 2,
    eIncorrect = 3,
    ePassQuestion = 4
};
enum class MismatchKanjiAnswerType : std::int32_t {
    eNoData = -1,
    eNormalCorrect = 0,
    eSecondCorrect = 1,
    eIncorrect = 2,
    ePassQuestion = 3
};
enum class FourIdiomKanjiAnswerType : std::int32_t {
    eNoData = -1,
    eNormalCorrect = 0,
    eSecondCorrect = 1,
    eIncorrect = 2,
    ePassQuestion = 3
};
enum class IdiomWriteAnswerType : std::int32_t { eNoData = -1, eNormalCorrect = 0, eIncorrect = 1, ePassQuestion = 2 };
enum class BushuKanjiWriteAnswerType : std::int32_t {
    eNoData = -1,
    eNormalCorrect = 0,
    eIncorrect = 1,
    ePassQuestion = 2,
    eHintCorrect = 3
};

} // namespace game
