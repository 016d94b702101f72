#pragma once
// The diagnosis tables of the total test: rating parts by level, the 31 degree titles, the eight
// kinds of comments and the grade names of the write and read tests, with the rules that pick an
// entry. A rank, level or index from outside (a suspend file) is brought into its table.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class DictationQuestionDiagnose final {
public:
    DictationQuestionDiagnose() = delete;

    enum class CommentType : std::int32_t {
        TotalRightCount = 0,
        ChainCount = 1,
        ReadRightCount = 2,
        WriteRightCount = 3,
        RightRate = 4,
        AnswerTime = 5,
        RightTime = 6,
        Remember = 7,
        Max = 8,
    };

    static constexpr int LevelCount = 11;
    static constexpr std::array<std::int32_t, LevelCount> ReadPointOfLevel {10, 13, 15, 17, 19, 21, 23, 25, 27, 30, 33};
    static constexpr std::array<std::int32_t, LevelCount> WritePointOfLevel {
        15, 19, 22, 25, 28, 31, 34, 37, 41, 45, 49};
    static const std::array<std::u16string, 31> Degree;
    static const std::array<std::u16string, 10> TotalRightCount;
    static const std::array<std::u16string, 10> ChainCount;
    static const std::array<std::u16string, 10> ReadRightCount;
    static const std::array<std::u16string, 10> WriteRightCount;
    static const std::array<std::u16string, 5> RightRate;
    static const std::array<std::u16string, 5> AnswerTime;
    static const std::array<std::u16string, 5> RightTime;
    static const std::array<std::u16string, 4> WatchAnswerTime; // no kind selects it
    static const std::array<std::u16string, 6> Remember;
    static const std::array<std::u16string, LevelCount> Grade;

    // The rating of the levels reached in the read part and the write part (25 to 82).
    static std::int32_t Rating(std::int32_t readLastLevel, std::int32_t writeLastLevel);
    static std::int32_t Rank(std::int32_t rating, bool anyWatchedAnswer, bool anyRightAnswer);

    // Comment indexes by kind.
    static std::int32_t TotalRightCountIndex(std::int32_t totalRight);
    static std::int32_t ChainCountIndex(std::int32_t longestRun);
    static std::int32_t PartRightCountIndex(std::int32_t right, std::int32_t maxCount); // read or write
    static std::int32_t RightRateIndex(std::int32_t totalRight, std::int32_t totalMaxCount);
    static std::int32_t AnswerTimeIndex(float averageSeconds);
    static std::int32_t RightTimeIndex(float averageSeconds);
    static std::int32_t RememberIndex(std::int32_t rememberRightAnswerCount);

    // The grade name of a level brought into 0 to 10.
    static const std::u16string& GradeOf(std::int32_t level);
    // The comment of a kind; an index outside its table reads the first entry and is logged.
    // InvalidOperationException "CommentType is not case" for a kind outside 0 to 7.
    static const std::u16string& Comment(CommentType type, std::int32_t index);
    // A level brought into 0 to 10 (logged when it was outside).
    static std::int32_t CheckedLevel(std::int32_t level, std::u16string_view what);
};

} // namespace game
