// The antonym pairing quiz from the sub-game menu: the two columns, three right connections, a wrong
// one with its crosses, connections that change nothing, the time-out, a suspend at each wait, a
// finger's real drag through the relay, and a whole stage to the result screen.
#include "Headless/HeadlessEngine.h"
#include "Input/Input.h"
#include "UI/LineRenderer.h"
#include "UI/Text.h"
#include "Views/FreeHand/FreeHandLine.h"
#include "game/Controllers/KanjiSubGame/Antonym/AntonymPlay.h"
#include "game/Support/LookDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace game::test {
namespace {
using Condition = AntonymQuestionCondition;
using State = Condition::State;
using Judge = Condition::JudgeState;
using Scene = SceneTransitionManager::Scenes::Type;

// Plays the quiz through AntonymPlay's direct handler calls. The helpers read what the screen and
// the state show, and Finish leaves the quiz so that a test can start it again in a loop.
class AntonymQuizTest : public ::testing::Test {
protected:
    AntonymPlay play;

    int LinesShown() const
    {
        int shown = 0;
        for (int l = 0; l < 3; ++l)
            for (int r = 0; r < 3; ++r)
                shown += play.Quiz().answerLineController->IsLineShown(l, r) ? 1 : 0;
        return shown;
    }
    bool AllAnswerLinesShown() const
    {
        // Each left row needs the line to its own antonym, and the total must be 3. Without the
        // total, a wrong line beside the three right ones would pass.
        for (int l = 0; l < 3; ++l)
            if (!play.Quiz().answerLineController->IsLineShown(l, play.AntonymRow(l)))
                return false;
        return LinesShown() == 3;
    }
    bool Crossed(AntonymPlay::Cell& cell) const { return cell.judgeImage->gameObject().activeSelf(); }
    std::u16string Caption() const { return play.Quiz().watchAnswerButtonText->text(); }
    int Score() const { return play.State().resultRecordData().ScoreValue(); }
    void Finish()
    {
        play.Quiz().OnClickFinishButton();
        play.game.Prompt()->OnOk();
        ASSERT_TRUE(play.game.world.Settle());
    }
};

TEST_F(AntonymQuizTest, ThreeWordsLeftTheirAntonymsShuffledRight)
{
    ASSERT_TRUE(play.Start());
    EXPECT_EQ(play.Quiz().titleText->text(), u"対義語結び1-1");
    EXPECT_EQ(Caption(), u"答え");
    const Condition& state = play.State();
    ASSERT_EQ(state.currentQuestions.Count(), 3);
    // A set drops the order but also duplicates: with 0, 1, 1 only two values would remain and the
    // comparison would fail. So each pair has to stand in each column, in whatever order.
    std::set<int> left(state.leftCellCurrentQuestionIndexs.begin(), state.leftCellCurrentQuestionIndexs.end());
    std::set<int> right(state.rightCellCurrentQuestionIndexs.begin(), state.rightCellCurrentQuestionIndexs.end());
    EXPECT_EQ(left, (std::set<int> {0, 1, 2}));
    EXPECT_EQ(right, (std::set<int> {0, 1, 2}));
    for (int row = 0; row < 3; ++row) {
        // A row is turned into an index into currentQuestions separately for each column, since
        // the same row number on both sides does not mean the same pair.
        EXPECT_EQ(play.Left(row).cellText->text(), state.currentQuestions[state.LeftPair(row)].questionKanji);
        EXPECT_EQ(play.RightCell(row).cellText->text(), state.currentQuestions[state.RightPair(row)].antonymKanji);
    }
    EXPECT_EQ(LinesShown(), 0);
}

TEST_F(AntonymQuizTest, ThreeRightConnectionsScoreTwentyWithTheCircle)
{
    ASSERT_TRUE(play.Start());
    play.ConnectRight(0);
    EXPECT_EQ(LinesShown(), 0) << "the finger's line stands for it until the answer is shown";
    EXPECT_EQ(play.State().judgeStateLines[0], Judge::Correct);
    play.ConnectRight(1);
    play.ConnectRight(2);
    EXPECT_TRUE(play.Quiz().maruImageObject->activeInHierarchy());
    // Joins a pair that is already judged while the circle shows; the score of 20 and the count of
    // 2 below show that it adds nothing.
    play.ConnectRight(0);
    play.Wait();
    EXPECT_EQ(Score(), 20);
    EXPECT_EQ(play.State().resultRecordData().BonusScoreValue(), 40);
    EXPECT_EQ(play.State().questioningCount, 2);
    EXPECT_EQ(LinesShown(), 0);
}

// After two right connections the last pair can only be right, so the wrong one comes second.
TEST_F(AntonymQuizTest, ARightThenAWrongOneCrossesItsCellsThenShowsEveryAnswerLine)
{
    ASSERT_TRUE(play.Start());
    play.ConnectRight(0);
    // Read before the wrong connection, because OtherRow looks for a right cell not yet judged and
    // the judgement made by ConnectWrong could change its result. With row 0 done and row 1's own
    // antonym excluded, the one cell left is the antonym of row 2.
    const int otherRow = play.OtherRow(1);
    play.ConnectWrong(1);
    EXPECT_TRUE(Crossed(play.Left(1)));
    EXPECT_TRUE(Crossed(play.RightCell(otherRow)));
    EXPECT_EQ(play.State().currentGameState, State::WatchedAnswer);
    play.ConnectRight(2);
    EXPECT_EQ(play.State().judgeStateLines[2], Judge::NoJudge) << "no connection during the crosses";
    play.Wait();
    EXPECT_FALSE(Crossed(play.Left(1)));
    EXPECT_TRUE(AllAnswerLinesShown());
    EXPECT_EQ(Caption(), u"パス");
    play.PressWatchAnswer();
    EXPECT_EQ(play.State().questioningCount, 2);
    ASSERT_EQ(play.State().questionAnswers.Count(), 1);
    EXPECT_FALSE(play.State().questionAnswers[0].isRightAnswer);
    EXPECT_EQ(Score(), 0);
}

TEST_F(AntonymQuizTest, ConnectionsThatJoinNothingChangeNothing)
{
    ASSERT_TRUE(play.Start());
    play.ConnectRight(0);
    const int taken = play.AntonymRow(0);
    // Copies the judgements of both columns, so a change on either side shows up in the comparison
    // after the four attempts.
    const auto judged = [this] { return std::make_pair(play.State().judgeStateLines, play.State().judgeStateRightLines); };
    const auto before = judged();
    play.Connect(play.Left(1), play.Left(2)); // one column
    play.Connect(play.RightCell(taken), play.Left(1)); // from a judged cell
    play.Connect(play.Left(0), play.RightCell(play.AntonymRow(1))); // a judged left cell
    play.Quiz().OnPointerDownEventHandler(play.Left(1)); // ends outside the cells
    play.Quiz().OnPointerUpEventHandler(*play.Quiz().antonymNotSelectAreaController);
    EXPECT_EQ(judged(), before);
    EXPECT_EQ(play.State().currentGameState, State::AnswerEntry);
    EXPECT_EQ(play.Quiz().DownCell(), nullptr);
    // Two connections finish the question, which shows that the attempts above blocked neither row
    // 1 nor row 2 and that row 0 still counts.
    play.ConnectRight(1);
    play.ConnectRight(2);
    play.Wait();
    EXPECT_EQ(Score(), 20);
}

TEST_F(AntonymQuizTest, TheTimeOutOrTheAnswerButtonShowsTheLinesAtOnce)
{
    for (const bool timeOut : {true, false}) {
        ASSERT_TRUE(play.Start());
        play.ConnectRight(0);
        // The run has to outlast the question's time limit. Either way nothing waits before the
        // checks, so the lines must come without the pause that follows a wrong connection.
        if (timeOut)
            play.game.world.Run(31);
        else
            play.PressWatchAnswer();
        EXPECT_EQ(play.State().currentGameState, State::WatchedAnswer);
        EXPECT_TRUE(AllAnswerLinesShown()) << "no cross first";
        for (int row = 0; row < 3; ++row)
            EXPECT_FALSE(Crossed(play.Left(row)));
        EXPECT_EQ(Caption(), u"パス");
        Finish();
    }
}

TEST_F(AntonymQuizTest, ASuspendAtEachWaitResumesOnTheQuestionOrPastIt)
{
    // Each case sets up a moment, suspends there, and names what must be found on resuming. After
    // one right connection the first question is open with one answer line, though no such line is
    // shown before the suspend. During the crosses the answer comes back with all three lines.
    // During the circle the quiz goes on to question 2 with 20 points.
    const struct {
        const char* when;
        int rightFirst;
        bool wrong, allRight;
        State resumed;
        int question, lines, score;
    } cases[] = {{"one right connection", 1, false, false, State::AnswerEntry, 1, 1, 0},
        {"the crosses", 1, true, false, State::WatchedAnswer, 1, 3, 0},
        {"the circle", 0, false, true, State::AnswerEntry, 2, 0, 20}};
    for (const auto& c : cases) {
        ASSERT_TRUE(play.Start());
        for (int row = 0; row < c.rightFirst; ++row)
            play.ConnectRight(row);
        // rightFirst is 1 in this case, so row 0 is taken and the wrong cell for row 2 can only be
        // the antonym of row 1.
        if (c.wrong)
            play.ConnectWrong(2);
        if (c.allRight)
            play.AnswerRight(false);
        play.Suspend();
        ASSERT_TRUE(play.Start(true)) << c.when;
        EXPECT_EQ(play.State().currentGameState, c.resumed) << c.when;
        EXPECT_EQ(play.State().questioningCount, c.question) << c.when;
        EXPECT_EQ(LinesShown(), c.lines) << c.when;
        EXPECT_EQ(Score(), c.score) << c.when;
        // Only questions that have been left behind are recorded: none while question 1 is still
        // on show, one when question 2 is.
        EXPECT_EQ(play.State().questionAnswers.Count(), c.question - 1) << c.when;
        if (c.resumed == State::AnswerEntry) {
            // AnswerRight also connects row 0 again, which is already judged in the first case and
            // so changes nothing. The totals are 0 + 20 = 20 and 20 + 20 = 40.
            play.AnswerRight();
            EXPECT_EQ(Score(), c.score + 20) << "the open pairs still connect: " << c.when;
        }
        Finish();
    }
}

// The finger's line, drawn through the relay as a finger moves: it follows the drag, stays for a
// connection, goes for a drag that joins nothing, and makes way for the answer lines. With
// QUORRIN_LOOK_DIR set, the screen mid-drag is written there.
class AntonymFingerLineTest : public ::testing::Test {
protected:
    LookDevice device;
    AntonymPlay play;

    FreeHandLine& Line() const { return *play.Quiz().freeHandLine; }
    static engine::Vector2 Centre(const engine::Component& component)
    {
        return engine::HeadlessEngine::ScreenCentre(component.gameObject());
    }
    // One pointer event a frame, as a finger moves.
    void At(engine::PointerAction action, engine::Vector2 point)
    {
        // A frame follows each event so that it is handled before the next one is injected.
        engine::Input::InjectPointer(action, point);
        play.game.world.Frames(1);
    }
    // Down at from, eight moves to to, and (unless told not) up there.
    void Drag(engine::Vector2 from, engine::Vector2 to, bool lift = true)
    {
        // Brings the pointer to the start before the press, so that the drag does not begin with a
        // jump from its previous place.
        At(engine::PointerAction::Move, from);
        At(engine::PointerAction::Down, from);
        // The steps go from 1/8 to 8/8 of the way, so the last move is already on the target when
        // the finger lifts.
        for (int step = 1; step <= 8; ++step)
            At(engine::PointerAction::Move, from + (to - from) * (static_cast<float>(step) / 8.0f));
        if (lift)
            At(engine::PointerAction::Up, to);
    }
    void Look(const std::string& name) const { device.Look(name); }
};

TEST_F(AntonymFingerLineTest, TheLineFollowsTheFingerAndStaysForAConnection)
{
    ASSERT_TRUE(play.Start());
    play.game.world.Frames(2);
    const engine::Vector2 from = Centre(play.Left(0));
    const engine::Vector2 to = Centre(play.RightCell(play.AntonymRow(0)));
    At(engine::PointerAction::Move, from);
    At(engine::PointerAction::Down, from);
    // The drag is written out here rather than left to Drag because the line is checked half way,
    // at 4/8; the second loop goes on from 5/8.
    for (int step = 1; step <= 4; ++step)
        At(engine::PointerAction::Move, from + (to - from) * (static_cast<float>(step) / 8.0f));
    Look("antonym_finger_line_mid_drag");
    ASSERT_EQ(Line().StrokeCount(), 1);
    ASSERT_FALSE(Line().Lines().empty());
    const int midPositions = Line().Lines().back()->positionCount();
    EXPECT_GT(midPositions, 2) << "drawn while the finger moves";
    for (int step = 5; step <= 8; ++step)
        At(engine::PointerAction::Move, from + (to - from) * (static_cast<float>(step) / 8.0f));
    EXPECT_GT(Line().Lines().back()->positionCount(), midPositions);
    At(engine::PointerAction::Up, to);
    EXPECT_EQ(play.State().judgeStateLines[0], Judge::Correct);
    EXPECT_EQ(Line().StrokeCount(), 1) << "a connection keeps its line";
    Look("antonym_finger_line_connected");

    play.ConnectRight(1);
    play.ConnectRight(2);
    play.Wait();
    EXPECT_EQ(play.State().questioningCount, 2);
    EXPECT_EQ(Line().StrokeCount(), 0) << "the next question starts without lines";
}

TEST_F(AntonymFingerLineTest, ALineThatJoinsNothingGoesWhenTheFingerLifts)
{
    ASSERT_TRUE(play.Start());
    play.game.world.Frames(2);
    Drag(Centre(play.Left(0)), Centre(play.Left(2))); // one column
    EXPECT_EQ(Line().StrokeCount(), 0);
    Drag(Centre(play.Left(1)), Centre(*play.Quiz().titleText)); // lifted off the area
    EXPECT_EQ(Line().StrokeCount(), 0);
    EXPECT_EQ(play.Quiz().DownCell(), nullptr);
    // Neither drag left a judgement, so the right cells are still open for the OtherRow call
    // below.
    EXPECT_EQ(play.State().judgeStateLines, Condition::Judgements(3, Judge::NoJudge));

    // A wrong connection keeps its line for the crosses; then the answer lines take its place.
    Drag(Centre(play.Left(0)), Centre(play.RightCell(play.OtherRow(0))));
    EXPECT_EQ(Line().StrokeCount(), 1);
    play.Wait();
    EXPECT_EQ(Line().StrokeCount(), 0);
    EXPECT_FALSE(Line().gameObject().activeSelf());
    Look("antonym_finger_line_answer_shown");
}

TEST_F(AntonymQuizTest, FiveRightQuestionsEarnTheHundredAndHandOverToTheResult)
{
    ASSERT_TRUE(play.Start());
    // Each question adds 20, so five reach 100. AnswerRight waits out the judgement each time, as
    // connections made during the circle change nothing.
    for (int i = 0; i < 5; ++i)
        play.AnswerRight();
    ASSERT_TRUE(play.game.world.Settle());
    ASSERT_TRUE(GameWorld::IsLoaded(Scene::KanjiGameResult));
    const auto played = play.Handed();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->questionAnswers.Count(), 5);
    // Three pairs for each of the five questions: 3 x 5 = 15.
    EXPECT_EQ(played->questionedIndexList.Count(), 15);
    const KanjiGameResultRecordData& record = played->resultRecordData();
    EXPECT_EQ(record.ScoreValue(), 100);
    EXPECT_GE(record.BonusScoreValue(), 100);
    EXPECT_TRUE(record.IsStageCleared());
    EXPECT_EQ(play.SelectedType(), Enums::KanjiGameType::Antonym);
}

} // namespace
} // namespace game::test
