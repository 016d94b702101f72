/*
 * Builds a grid of score records and hands out a whole level or a single block by index. Blocks
 * are held through shared pointers, so a caller can update the score and plays of a block in place
 * even though the accessors are const. RecordDataInit replaces the whole grid, and pointers taken
 * earlier then refer to records no longer in it.
 */
#pragma once
// The block score grid of an idiom-writing practice menu (four- and three-character alike): one list
// of blocks per level, indexed level first.
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "Framework/List.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/IdiomWriteQuestionBlockRecordData.h"
#include "Reflection/Fields.h"

namespace game {

class FourCharacterIdiomWriteScoreRecordData final {
public:
    using Base = engine::NoBase;
    using Block = std::shared_ptr<IdiomWriteQuestionBlockRecordData>;
    using Level = List<Block>;
    // The strings are the described names of the fields; renaming a member leaves them as they
    // are, changing a string does not.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = FourCharacterIdiomWriteScoreRecordData;
        return std::tuple {Field {"questionLevelNum", &Self::questionLevelNum, Access::Private},
            Field {"questionMenuBlockNum", &Self::questionMenuBlockNum, Access::Private},
            Field {"questionLevelMenuBlockScoreRecordList", &Self::questionLevelMenuBlockScoreRecordList,
                Access::Private}};
    }

    // Has no levels, so the index accessors have nothing to return until the list is filled.
    FourCharacterIdiomWriteScoreRecordData() = default;
    FourCharacterIdiomWriteScoreRecordData(std::int32_t levelNum, std::int32_t menuBlockNum)
        : questionLevelNum(levelNum), questionMenuBlockNum(menuBlockNum)
    {
        RecordDataInit(levelNum, menuBlockNum);
    }

    // levelNum lists of menuBlockNum cleared blocks; the counts are stored as given.
    void RecordDataInit(std::int32_t levelNum, std::int32_t menuBlockNum)
    {
        questionLevelNum = levelNum;
        questionMenuBlockNum = menuBlockNum;
        // Without this a second init would append: a grid of 3 levels would hold 6 while
        // questionLevelNum still said 3.
        questionLevelMenuBlockScoreRecordList.Clear();
        for (std::int32_t level = 0; level < levelNum; ++level) {
            List<Block> blocks;
            // Each block gets its own record; one shared record would show a score on every block.
            for (std::int32_t block = 0; block < menuBlockNum; ++block)
                blocks.Add(std::make_shared<IdiomWriteQuestionBlockRecordData>());
            questionLevelMenuBlockScoreRecordList.Add(std::move(blocks));
        }
    }

    // An index outside the grid throws, as a list access does.
    const Level& GetRecordDataAtLevelIndex(std::int32_t levelIndex) const
    {
        return questionLevelMenuBlockScoreRecordList[levelIndex];
    }
    // The reference points into the grid, so copy the pointer if it must outlive a RecordDataInit.
    const Block& GetRecordDataAtLevelIndexAndBlockIndex(std::int32_t levelIndex, std::int32_t blockIndex) const
    {
        return GetRecordDataAtLevelIndex(levelIndex)[blockIndex];
    }

    std::int32_t QuestionLevelNum() const { return questionLevelNum; }
    std::int32_t QuestionMenuBlockNum() const { return questionMenuBlockNum; }

private:
    std::int32_t questionLevelNum = 0;
    std::int32_t questionMenuBlockNum = 0;
    List<Level> questionLevelMenuBlockScoreRecordList;
};

} // namespace game
