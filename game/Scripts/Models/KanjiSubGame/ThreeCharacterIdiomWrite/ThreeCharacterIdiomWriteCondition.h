#pragma once
// The play state of the three-character idiom writing game (type 17): practice blocks of 5 idioms
// with one, two or three blanks, or a challenge run of up to 20 stages.
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteCondition.h"
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteStageTable.h"
#include "Reflection/Fields.h"

#include <array>
#include <tuple>
#include <utility>

namespace game {

enum class THREE_IDIOM_WRITE_MODE : std::int32_t { eThreeIdiomWriteModeNormal = 0, eThreeIdiomWriteModeChallenge = 1 };
enum class ThreeIdiomWriteQuestionAnswerPhase : std::int32_t { enQuestionAnswerWait = 0, enQuestionAnswerDisp = 1 };

struct ThreeIdiomWriteGame {
    using Mode = THREE_IDIOM_WRITE_MODE;
    using Phase = ThreeIdiomWriteQuestionAnswerPhase;
    static constexpr Mode Normal = Mode::eThreeIdiomWriteModeNormal;
    static constexpr Mode Challenge = Mode::eThreeIdiomWriteModeChallenge;
    static constexpr auto QuestionType = CharacterIdiomWriteQuestionType::enQuestionTypeThreeCharacterIdiom;
    static constexpr auto ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultThreeCharacterIdiomWrite;
    static constexpr const char* ResourcePath = FourCharacterIdioms::ThreeCharacterResourcePath;
    // The memory-store key the play state travels under between the menu, the game and the result.
    static const Key& StateKey() { return Keys::ThreeCharacterIdiomWrite::THREE_KANJI_WRITE_QUESTION_RESULT_DATA; }
    static constexpr std::int32_t CharacterCount = 3;
    static constexpr std::int32_t MenuBlockNum = 20;
    static constexpr std::int32_t StageNum = IdiomWriteStageTable::ThreeCharacterStageNum;
    // 1 = the character at that position is a blank.
    static constexpr std::array<std::array<int, 3>, 6> Patterns {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}}};

    // The first pattern row and the number of rows a blank level draws from.
    static constexpr std::pair<int, int> PatternRange(std::int32_t level)
    {
        return level == 2 ? std::pair {5, 1} : level == 1 ? std::pair {3, 2} : std::pair {0, 3};
    }
    // A stage-table blank count as a blank level: 2 two blanks, 1 one blank, otherwise all three.
    static constexpr std::int32_t BlankLevel(std::int32_t answerMojiNum)
    {
        return answerMojiNum == 2 ? 1 : answerMojiNum == 1 ? 0 : 2;
    }
    static IdiomWriteStageRow StageRow(std::int32_t stageNo, std::int32_t questionNo)
    {
        return IdiomWriteStageTable::ThreeCharacterRow(stageNo, questionNo);
    }
};

class ThreeCharacterIdiomWriteCondition final : public IdiomWriteCondition<ThreeIdiomWriteGame> {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields() { return std::tuple_cat(LeadingFields(), TrailingFields()); }

    using IdiomWriteCondition::IdiomWriteCondition;

    void ThreeIdiomQuestionShuffleInit(std::int32_t questionDataNum) { QuestionShuffleInit(questionDataNum); }
    void ThreeIdiomQuestionShuffleInitWithRange(std::int32_t start, std::int32_t length)
    {
        QuestionShuffleInitWithRange(start, length);
    }
    void ChallengeThreeIdiomQuestionShuffleInit(std::int32_t questionDataNum)
    {
        ChallengeQuestionShuffleInit(questionDataNum);
    }
    void ThreeIdiomWriteQuestionNormalModeStartInit() { QuestionNormalModeStartInit(); }
    std::int32_t GetThreeIdiomWriteQuestionResultDataNum() const { return GetIdiomWriteQuestionResultDataNum(); }
};

} // namespace game
