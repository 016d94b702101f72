// The family-crest quiz from the sub-game menu: the crest shown with its blank and type word, the name
// with its reading after a right tap, the wrong name in red after a miss, a stage to the result screen,
// and the resume after a wrong tap and during a right answer.
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Services/KanjiSubGame/FamilyCrestQuestionTransactionService.h"
#include "Sprites/SpriteLibrary.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "Views/UnderLineController.h"
#include "Views/ruby_text.h"
#include "Utility/StringUtility.h"
#include "game/Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizPlay.h"

#include <gtest/gtest.h>

#include <set>

namespace game::test {
namespace {
using Condition = FamilyCrestQuestionCondition;
using Scene = SceneTransitionManager::Scenes::Type;
using UI = FamilyCrestQuestionUIController;

// Plays the crest quiz through the shared ChoiceQuizPlay harness, set up here with the game type,
// scene, UI object and storage key of this quiz. Tests tap right or wrong choices and compare the
// shown text with one built from the current question. TapRight(false) and TapWrong(false) leave
// the wait after a tap running, so that a test can look at the screen or suspend in the middle of
// it. Play state and question are fetched through the harness at each use, because a resume or a
// next question changes what they refer to.
class FamilyCrestQuizTest : public ::testing::Test {
protected:
    ChoiceQuizPlay<UI, Condition> play {
        Enums::KanjiGameType::FamilyCrest, Scene::FamilyCrestQuestion, "FamilyCrestQuestionUI", Keys::FamilyCrest::QUESTION_CONDITION};

    // Looked up at each call, so it follows the quiz from one question to the next.
    FamilyCrestQuestion& Crest() const { return *play.State().currentQuestion; }
    std::u16string Shown() const { return play.Quiz().questionText->text(); }
};

TEST_F(FamilyCrestQuizTest, TheCrestOverABlankAndItsTypeThenTheNameWithItsReading)
{
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(play.Quiz().titleText->text(), u"家紋クイズ1-1");
    EXPECT_EQ(Shown(), UI::Blank + Crest().CrestType());
    const FamilyCrestImageController& picture = *play.Quiz().crestImageController;
    // Checked before the list is indexed with the crest's number.
    ASSERT_GE(static_cast<int>(picture.sprites.size()), 30);
    EXPECT_EQ(picture.image->sprite(), picture.sprites[static_cast<std::size_t>(Crest().CrestIndex())]);
    // The same number must also lead to the same sprite through the picture's path, which ties the
    // order of the list to the file names.
    EXPECT_EQ(picture.image->sprite(),
        engine::SpriteLibrary::Shared().Load(FamilyCrestQuestions::PicturePath(Crest().CrestIndex())));

    play.TapRight(false);
    // The expected sentence is built by putting the name, with its reading, in place of the
    // blank's placeholder.
    const std::u16string named =
        StringUtility::ReplaceAll(Crest().KanjiSentence(), Crest().DefaultAnswer(), Crest().KanjiString());
    EXPECT_EQ(play.State().currentSentence, named);
    EXPECT_NE(named.find(u":"), std::u16string::npos) << "the name keeps its reading";
    // The state's sentence holds the reading as markup, but the drawn text does not: the markup
    // has been taken out and turned into the one ruby counted below.
    EXPECT_EQ(Shown(), Crest().KanjiString() + Crest().CrestType()) << "the reading drawn above the name";
    EXPECT_EQ(play.Quiz().ruby->RubyCount(), 1);
}

TEST_F(FamilyCrestQuizTest, AWrongTapShowsTheWrongNameInRedAndTheResumeBringsItBack)
{
    ASSERT_TRUE(play.Start());
    // The tapped name is noted before the tap, as the state is about to change.
    const int wrong = play.Wrong();
    const std::u16string tapped = play.State().choicedStringList[wrong];
    play.TapWrong();
    const std::u16string red = u"<color=red>" + tapped + u"</color>";
    EXPECT_EQ(Shown(), red + Crest().CrestType());
    EXPECT_EQ(play.State().currentAnswer, tapped);
    // A miss narrows the choices to two, the right one and one wrong one.
    EXPECT_EQ(play.EnabledCount(), 2);

    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    EXPECT_EQ(Shown(), red + Crest().CrestType());
    EXPECT_EQ(play.EnabledCount(), 2);
    EXPECT_TRUE(play.State().currentUseHint);
    EXPECT_TRUE(play.Quiz().questionUnderLine->IsSet());
    play.TapRight();
    // A right answer after a miss gives half of the usual 20 points, even with a suspend in
    // between.
    EXPECT_EQ(play.State().resultRecordData().ScoreValue(), 10);
}

TEST_F(FamilyCrestQuizTest, ASuspendDuringEitherCrossResumesWithItsMissCounted)
{
    // One miss leaves the question open with two choices; a second shows the answer and leaves
    // one.
    const struct {
        int misses;
        Condition::State state;
        int enabled;
    } cases[] = {{1, Condition::State::AnswerEntry, 2}, {2, Condition::State::WatchedAnswer, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(play.Start());
        // Plays the earlier misses to their end: none for the first case, one for the second. The
        // last miss is then tapped without its wait.
        for (int miss = 1; miss < c.misses; ++miss)
            play.TapWrong();
        play.TapWrong(false);
        play.Suspend();
        ASSERT_TRUE(play.Start(true));
        EXPECT_TRUE(play.State().currentUseHint);
        EXPECT_EQ(play.State().currentState, c.state);
        EXPECT_EQ(play.EnabledCount(), c.enabled) << c.misses << " misses";
        EXPECT_EQ(play.State().questioningCount, 1);
        play.Choice(play.Right()).Press();
        play.Wait();
        // Tapping the right choice still gives 10 after one miss, but nothing once the answer has
        // been shown.
        EXPECT_EQ(play.State().resultRecordData().ScoreValue(), c.misses == 1 ? 10 : 0);
        // Both cases share the fixture's one harness, so the run is ended through its confirm
        // prompt before the next case starts afresh.
        play.Quiz().OnClickFinishButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
}

TEST_F(FamilyCrestQuizTest, AStageWithAMissToTheResultAndEveryCrestNew)
{
    ASSERT_TRUE(play.Start());
    play.TapWrong();
    play.TapRight();
    // The second question is judged but its wait is cut off by the suspend, so three right taps
    // are left after the resume: questions 3, 4 and 5.
    play.TapRight(false);
    play.Suspend();
    ASSERT_TRUE(play.Start(true));
    EXPECT_EQ(play.State().questioningCount, 3) << "past the second, judged before the suspend";
    for (int i = 0; i < 3; ++i)
        play.TapRight();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));

    const auto played = play.Handed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->questionAnswers.Count(), 5);
    // A set drops duplicates, so a size of five means that no crest was asked twice, even across
    // the resume.
    EXPECT_EQ(std::set<int>(played->questionedIndexList.begin(), played->questionedIndexList.end()).size(), 5u);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    // The question with the miss gives 10 and the other four 20 each, 90 in all.
    EXPECT_EQ(record.ScoreValue(), 10 + 4 * 20);
    EXPECT_FLOAT_EQ(record.StageClearCount(), 4.5f);
    EXPECT_TRUE(record.IsStageCleared());
    // The bonus halves in the same way, 20 for the helped question and 40 for each of the others:
    // 180.
    EXPECT_EQ(record.BonusScoreValue(), 20 + 4 * 40) << "no clean-stage bonus after a miss";
    EXPECT_EQ(ApplicationMemoryStorageManager::Instance()
                  .Load<Enums::KanjiGameType>(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE)
                  .GetOrElse(Enums::KanjiGameType::Max),
        Enums::KanjiGameType::FamilyCrest);
}

} // namespace
} // namespace game::test
