/*
 * Checks that JsonUtility maps JSON objects to C++ classes and back through the field lists the
 * classes declare. Each class offers a Base alias and a static Fields() tuple that pairs a JSON
 * key with a member pointer, and reading follows Base upwards until NoBase. The tests cover a full
 * object, absent and unknown keys, wrong types, malformed text and a round trip. Failures are
 * expected as JsonError with a message that starts with the source name.
 */
#include "Json/JsonUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::HasSubstr;

namespace {

enum class Level { Easy = 1, Hard = 2 };

class Reading {
public:
    using Base = NoBase;
    // The string is the JSON key and the member pointer is the target, so renaming the member
    // alone leaves the JSON format unchanged.
    static constexpr auto Fields() { return std::tuple {Field {"kana", &Reading::kana, Access::Public}}; }
    std::u16string kana;
};

class QuestionBase {
public:
    using Base = NoBase;
    static constexpr auto Fields() { return std::tuple {Field {"id", &QuestionBase::id, Access::Protected}}; }
    // The default is a value the test documents don't use, which lets a test tell an absent id
    // from one that was read.
    int id = -1;
};

class Question : public QuestionBase {
public:
    using Base = QuestionBase;
    // Being a static member, this may form pointers to the private fields below. The inherited id
    // is not listed here; it is reached through Base.
    static constexpr auto Fields()
    {
        return std::tuple {Field {"kanji", &Question::kanji, Access::Private},
            Field {"weight", &Question::weight, Access::Private}, Field {"shown", &Question::shown, Access::Private},
            Field {"level", &Question::level, Access::Private}, Field {"strokes", &Question::strokes, Access::Private},
            Field {"reading", &Question::reading, Access::Private}};
    }
    const std::u16string& Kanji() const { return kanji; }
    float Weight() const { return weight; }
    bool Shown() const { return shown; }
    Level GetLevel() const { return level; }
    const std::vector<int>& Strokes() const { return strokes; }
    const std::shared_ptr<Reading>& GetReading() const { return reading; }

private:
    std::u16string kanji = u"既定";
    float weight = 0.5f;
    bool shown = false;
    Level level = Level::Easy;
    std::vector<int> strokes;
    std::shared_ptr<Reading> reading;
};

TEST(JsonUtilityTest, MapsFieldsByNameIncludingBaseAndPrivateFields)
{
    // The integer 2 must be accepted for the float weight, and the same number for level becomes
    // the enumerator with that value, Level::Hard.
    const auto question = JsonUtility::FromJson<Question>(
        R"({"id": 7, "kanji": "漢字", "weight": 2, "shown": true, "level": 2, "strokes": [5, 13],
            "reading": {"kana": "かんじ"}})");
    EXPECT_EQ(question.id, 7);
    EXPECT_EQ(question.Kanji(), u"漢字");
    EXPECT_FLOAT_EQ(question.Weight(), 2.0f);
    EXPECT_TRUE(question.Shown());
    EXPECT_EQ(question.GetLevel(), Level::Hard);
    EXPECT_EQ(question.Strokes(), (std::vector<int> {5, 13}));
    ASSERT_TRUE(question.GetReading());
    EXPECT_EQ(question.GetReading()->kana, u"かんじ");
}

TEST(JsonUtilityTest, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored)
{
    // The unknown keys hold a nested object and a null, so skipping must cope with whole values
    // and not just plain numbers.
    const auto question = JsonUtility::FromJson<Question>(R"({"weight": 1.5, "extra": {"deep": [1, 2]}, "x": null})");
    EXPECT_EQ(question.id, -1);
    EXPECT_EQ(question.Kanji(), u"既定");
    EXPECT_FLOAT_EQ(question.Weight(), 1.5f);
    EXPECT_FALSE(question.GetReading());
}

TEST(JsonUtilityTest, WrongTypesAreErrorsNamingSourceAndField)
{
    struct Case {
        const char* json;
        const char* field;
    };
    // Each entry holds the end of the expected message from the field path on. Nested members are
    // joined with a dot, array elements use a zero-based index, and the top level is called
    // (root). 4294967296 is 2^32, a valid integer that doesn't fit a 32-bit int.
    const Case cases[] = {
        {R"({"id": "seven"})", "field 'id': expected an integer, got string"},
        {R"({"id": 1.5})", "field 'id': expected an integer"},
        {R"({"id": 4294967296})", "field 'id': expected an integer in range"},
        {R"({"kanji": 3})", "field 'kanji': expected a string, got number"},
        {R"({"shown": 1})", "field 'shown': expected a boolean"},
        {R"({"strokes": [1, "2"]})", "field 'strokes[1]': expected an integer"},
        {R"({"reading": {"kana": false}})", "field 'reading.kana': expected a string"},
        {R"([1, 2])", "field '(root)': expected an object, got array"},
    };
    for (const Case& c : cases) {
        try {
            JsonUtility::FromJson<Question>(c.json, "Json/questions");
            // Reached only if the call did not throw; without it a missing error would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(std::string("Json/questions: ") + c.field)) << c.json;
        }
    }
}

TEST(JsonUtilityTest, MalformedJsonNamesTheAsset)
{
    const TextAsset asset("Json/broken", R"({"id": )");
    EXPECT_THAT([&] { JsonUtility::FromJson<Question>(asset); },
        ::testing::ThrowsMessage<JsonError>(HasSubstr("Json/broken: malformed JSON")));
}

TEST(JsonUtilityTest, ToJsonWritesWhatFromJsonReads)
{
    auto original = JsonUtility::FromJson<Question>(R"({"id": 3, "kanji": "字", "strokes": [6]})");
    // The reading is null in the first object and must still be null after the round trip.
    const auto copy = JsonUtility::FromJson<Question>(JsonUtility::ToJson(original));
    EXPECT_EQ(copy.id, 3);
    EXPECT_EQ(copy.Kanji(), u"字");
    EXPECT_EQ(copy.Strokes(), std::vector<int> {6});
    EXPECT_FALSE(copy.GetReading());
}

} // namespace
