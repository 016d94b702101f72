#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Models/DictationQuestion/WriteQuestion.h"
#include "Resources/Resources.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"

namespace game::test {
namespace {

using Category = Enums::AroundJapanCategory;
using Difficulty = Enums::Difficulty;

// The shipped tour files as the game loads them: every category at every difficulty, each question with
// an answer word, every place at the middle difficulty, some of them in the same order at the others with
// at least a stage's questions, and more distinct questions than a challenge run asks.
TEST(AroundJapanShippedQuestions, EveryCategoryLoadsAtEveryDifficulty)
{
    engine::Resources::Reset();
    AroundJapanQuestionTransactionService service;
    const struct {
        Category category;
        int places;
    } categories[] = {{Category::Prefectures, 47}, {Category::PrefectoralCapital, 47},
        {Category::HokkaidoShinkansen, 4}, {Category::TouhokuShinkansen, 23}, {Category::JoetsuShinkansen, 10},
        {Category::YamagataShinkansen, 11}, {Category::AkitaShinkansen, 6}, {Category::HokurikuShinkansen, 19},
        {Category::TokaidoShinkansen, 17}, {Category::SanyoShinkansen, 19}, {Category::KyushuShinkansen, 12},
        {Category::Yamanotesen, 30}, {Category::OsakaKanjosen, 19}};
    for (const Difficulty difficulty : {Difficulty::Beginner, Difficulty::Middle, Difficulty::Advanced}) {
        std::set<std::u16string> challenge;
        for (const auto& c : categories) {
            const auto questions = service.LoadWriteQuestion(c.category, difficulty);
            const auto middle = service.LoadWriteQuestion(c.category, Difficulty::Middle);
            const std::string where = AroundJapanQuestionTransactionService::QuestionFileName(c.category) + " "
                + std::to_string(static_cast<int>(difficulty));
            ASSERT_EQ(middle.Count(), c.places) << where;
            EXPECT_GE(questions.Count(), std::min(5, c.places)) << where;
            int at = 0;
            for (int i = 0; i < questions.Count(); ++i) {
                EXPECT_FALSE(questions[i]->KanjiString().empty()) << where << " #" << i;
                while (at < middle.Count() && middle[at]->KanjiString() != questions[i]->KanjiString())
                    ++at;
                EXPECT_LT(at++, middle.Count()) << where << " #" << i << " is not a place of the middle list in order";
                challenge.insert(questions[i]->Question());
            }
        }
        EXPECT_GT(challenge.size(), 150u) << static_cast<int>(difficulty);
    }
}

} // namespace
} // namespace game::test
