/*
 * Connects the idiom list, the stage table and the play state for the fill-in game. The idioms
 * have to be loaded before one is looked up; a stage start then fills the play state from the
 * table's first row and prepares the results. Later questions copy their own row over it, read
 * their texts by data index and draw wrong choices from a fixed pool. Saving and loading move only
 * the play state through the memory store, so the idiom list and the result list stay those of
 * this object.
 */
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiModeDataManager.h"

#include "Framework/ArgumentOutOfRangeException.h"
#include "Framework/InvalidOperationException.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {
namespace {
using Condition = FourCharacterIdiomKanjiCondition;
// 4 levels of 100 idioms make 400.
constexpr std::int32_t LevelIdiomCount = Condition::cQuestionLevelNum * Condition::cLevelQuestionNum;
} // namespace

// Each char16_t of this string is taken as one whole character when drawing, so a kanji that needs
// a surrogate pair must not be added: it would be cut into two halves.
const std::u16string_view FourCharacterIdiomKanjiModeDataManager::selectionDummyKanjiStrings =
    u"吹宝月温私方早秋暗告日一国会人年大十二本中長出三同時政事自行社見分議後前民生連五発間対上部東者党地合市業内相四定今回新場金員九入選立開手米力学問高代明実円関決子動京全目表戦経通外最言氏現理調体化田当八"
    u"六約主題下首意法不来作性的要用制治度務強気小七成期公持野協取都和統以機平総加山思家話世受区領多県続進正安設保改数記院女初北午指権心界支第産結百派点教報済書府活原先共得解名交資予川向際査勝面委軍文反元重"
    u"近千考判認画海参売利組知案道信策集在件団別物側任引使求所次水半品昨論計死官増係感特情投示変打男基各始島直両朝革価式確村提運終挙果西勢減台広容必応演電住争談能無再位置真流格有疑口過局少放税検町常校料裁状"
    u"工建語球営空職証土急止送供可役構木割聞身費付切由説転食比難防補車優夫研収断井何南石足消境神番規術護展態導備宅害配副算視条幹独警宮究育席輸訪楽起万着乗店述残想線率病農州武声質念待試族象銀域助労例衛然張映"
    u"限親額験追商葉義伝働形景落担好退準賞辺造英株頭技低毎医復仕去姿味負閣失移差衆個門写評課末守若脳極種美岡命福蔵量望松非佐観察整段横型白深字答夜製票音申様財港識注呼達良阪帰針専推谷古候史天階程満敗管値歌買";

void FourCharacterIdiomKanjiModeDataManager::LoadQuestion()
{
    fourCharacterQuestionDataList = FourCharacterIdioms::Load(FourCharacterIdioms::FourCharacterResourcePath);
    // The list is already replaced when this test throws, so after a failure the short list
    // remains in place. Exactly 400 idioms pass.
    if (fourCharacterQuestionDataList.Count() < LevelIdiomCount)
        throw InvalidOperationException(std::string(FourCharacterIdioms::FourCharacterResourcePath) + " holds " +
            std::to_string(fourCharacterQuestionDataList.Count()) + " idioms; the four levels need " +
            std::to_string(LevelIdiomCount));
}

// The question count must be set before the result entries are made, since there is one entry for
// each question. A stage index outside the table throws while the first row is copied, when the
// counters have already changed but the results have not.
void FourCharacterIdiomKanjiModeDataManager::KanjiQuestionModeStageStartInit(std::int32_t startStageNo, bool isStageFirstInit)
{
    Condition& condition = *questionCondition;
    condition.SetCurrentQuestionNo(0);
    condition.SetQuizStageNo(startStageNo);
    condition.SetAllQuestionNum(FourIdiomKanjiStageDataManager::cFourIdiomKanjiStageQuestionNum);
    SetFourIdiomKanjiQuestionData(startStageNo, 0);
    const auto type = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultFourCharacterIdiomKanji;
    // Only a new run shuffles. A following stage keeps the orders and their cursors, so it goes on
    // to idioms the run has not yet used instead of drawing from the start again.
    if (isStageFirstInit) {
        condition.ModeResultDataStageInit();
        condition.QuestionNumberListShuffleInit();
        questionResultListData->kanjiGameStartInit(type, condition.AllQuestionNum());
    } else {
        condition.ModeResultDataNextStageInit();
        questionResultListData->KanjiGameNextStageStartInit(type);
    }
}

void FourCharacterIdiomKanjiModeDataManager::SetFourIdiomKanjiQuestionData(std::int32_t stageNo, std::int32_t questionNo)
{
    const FourIdiomKanjiQuestionListData& row =
        fourIdiomKanjiStageDataManager.GetFourIdiomKanjiQuestionDataClass(stageNo, questionNo);
    Condition& condition = *questionCondition;
    // Table levels run from 1 to 4 and the play state wants an index. For stage index 14 and
    // question 2 the row is {3, 2, 5, 30}, which gives level index 2, 2 blanks, 5 choices and 30.0
    // seconds.
    condition.SetCurrentAnswerLevel(row.answerLevel - 1);
    condition.SetAnswerMojiNum(row.answerMojiNum);
    condition.SetAnswerSelectionNum(row.answerSelectionNum);
    condition.SetAnswerLimitTime(static_cast<float>(row.answerLimitTime));
}

const FourCharacterIdiom& FourCharacterIdiomKanjiModeDataManager::Idiom(std::int32_t index) const
{
    // Before LoadQuestion the count is 0, so every index is refused here. The text getters all
    // pass through this check.
    if (index < 0 || index >= fourCharacterQuestionDataList.Count())
        throw ArgumentOutOfRangeException("idiom data index");
    return *fourCharacterQuestionDataList[index];
}

const std::u16string& FourCharacterIdiomKanjiModeDataManager::GetQuestionDataIdiomKanjiString(std::int32_t index) const
{
    return Idiom(index).QuestionText;
}

const std::u16string& FourCharacterIdiomKanjiModeDataManager::GetQuestionDataIdiomReadString(std::int32_t index) const
{
    return Idiom(index).ReadString;
}

const std::u16string& FourCharacterIdiomKanjiModeDataManager::GetQuestionDataIdiomMeanString(std::int32_t index) const
{
    return Idiom(index).MeanString;
}

List<std::u16string> FourCharacterIdiomKanjiModeDataManager::PickupAnswerSelectionDummyKanjiStrings(
    std::int32_t pickupNum, const List<std::u16string>& answerStrings)
{
    List<std::u16string> picked;
    const auto pool = selectionDummyKanjiStrings;
    const int size = static_cast<int>(pool.size());
    for (std::int32_t n = 0; n < pickupNum; ++n) {
        // The test compares characters, not pool positions, so even a character that stood twice
        // in the pool could not be picked twice. Answers are refused as well, because a wrong
        // choice equal to an answer would in fact be right.
        const int at = BoundedDraw::Index(size, [&](int i) {
            const std::u16string character(1, pool[static_cast<std::size_t>(i)]);
            return !answerStrings.Contains(character) && !picked.Contains(character);
        }, "idiom wrong choices");
        picked.Add(std::u16string(1, pool[static_cast<std::size_t>(at)]));
    }
    return picked;
}

void FourCharacterIdiomKanjiModeDataManager::SaveQuestionConditionData(const std::shared_ptr<Condition>& condition)
{
    ApplicationMemoryStorageManager::Instance().Save(Keys::FourCharacterIdiomKanji::FOUR_KANJI_MODE_QUESTION_RESULT_DATA, condition);
}

void FourCharacterIdiomKanjiModeDataManager::LoadQuestionConditionData()
{
    // If the store has no play state the error leaves before the assignment, and the present one
    // stays. After a successful load, anyone still holding the earlier pointer is looking at the
    // old state.
    questionCondition = ApplicationMemoryStorageManager::Instance()
                            .PopLoad<std::shared_ptr<Condition>>(Keys::FourCharacterIdiomKanji::FOUR_KANJI_MODE_QUESTION_RESULT_DATA)
                            .GetOrException();
}

} // namespace game
