/*
 * Holds the graph that the write and read tests walk, one row for each block of three questions.
 * DictationQuestionCondition keeps the current row number in blockIndex and, after three
 * questions, picks the entry of nextRoot at 3 minus the number of right answers. A row's position
 * is its identity: both the nextRoot numbers and a blockIndex in a suspend file refer to it, so
 * inserting or reordering rows changes where they lead. The level of the finish row that is
 * reached is the level the walk ends on.
 */
#include "Entities/DictationQuestion/DictationQuestionBlockData.h"

namespace game {

// Starting at row 0 (level 4), 3 right answers lead to row 1 (level 8), then 2 right to row 6
// (level 9), then 1 right to row 56, which finishes at level 5. Every row not marked as finish
// points only to later rows, so a walk from row 0 cannot loop. All right goes 0, 1, 5, 8, 12, 61;
// all wrong goes 0, 4, 30, 31, 51. Finish rows hold successors too, so a walk stops only if
// isFinish is checked. The block type has no default constructor, so a list shorter than
// BlockCount does not compile.
const std::array<DictationQuestionBlock, DictationQuestionBlockData::BlockCount> DictationQuestionBlockData::BlockList {
    DictationQuestionBlock(4, false, {1, 2, 3, 4}), // 0
    DictationQuestionBlock(8, false, {5, 6, 7, 7}), // 1
    DictationQuestionBlock(6, false, {15, 16, 53, 53}), // 2
    DictationQuestionBlock(3, false, {54, 54, 52, 52}), // 3
    DictationQuestionBlock(2, false, {53, 53, 30, 30}), // 4
    DictationQuestionBlock(9, false, {8, 8, 9, 9}), // 5
    DictationQuestionBlock(9, false, {10, 11, 56, 56}), // 6
    DictationQuestionBlock(6, false, {57, 57, 55, 55}), // 7
    DictationQuestionBlock(10, false, {12, 58, 58, 58}), // 8
    DictationQuestionBlock(5, false, {57, 57, 55, 55}), // 9
    DictationQuestionBlock(10, false, {60, 60, 13, 13}), // 10
    DictationQuestionBlock(8, false, {14, 14, 57, 57}), // 11
    DictationQuestionBlock(10, false, {61, 60, 59, 59}), // 12
    DictationQuestionBlock(7, false, {58, 58, 56, 56}), // 13
    DictationQuestionBlock(9, false, {59, 59, 57, 57}), // 14
    DictationQuestionBlock(9, false, {17, 18, 19, 19}), // 15
    DictationQuestionBlock(5, false, {20, 21, 54, 54}), // 16
    DictationQuestionBlock(10, false, {60, 60, 22, 22}), // 17
    DictationQuestionBlock(6, false, {23, 23, 55, 55}), // 18
    DictationQuestionBlock(5, false, {56, 56, 54, 54}), // 19
    DictationQuestionBlock(8, false, {24, 24, 25, 25}), // 20
    DictationQuestionBlock(4, false, {26, 27, 53, 53}), // 21
    DictationQuestionBlock(7, false, {59, 59, 56, 56}), // 22
    DictationQuestionBlock(7, false, {58, 58, 56, 56}), // 23
    DictationQuestionBlock(9, false, {59, 59, 57, 57}), // 24
    DictationQuestionBlock(5, false, {57, 57, 55, 55}), // 25
    DictationQuestionBlock(8, false, {58, 58, 28, 28}), // 26
    DictationQuestionBlock(3, false, {29, 29, 53, 53}), // 27
    DictationQuestionBlock(6, false, {58, 58, 56, 56}), // 28
    DictationQuestionBlock(5, false, {57, 57, 54, 54}), // 29
    DictationQuestionBlock(1, false, {52, 52, 31, 31}), // 30
    DictationQuestionBlock(0, false, {52, 52, 51, 51}), // 31
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 32
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 33
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 34
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 35
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 36
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 37
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 38
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 39
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 40
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 41
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 42
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 43
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 44
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 45
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 46
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 47
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 48
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 49
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 50
    DictationQuestionBlock(0, true, {57, 57, 58, 58}), // 51
    DictationQuestionBlock(1, true, {57, 57, 58, 58}), // 52
    DictationQuestionBlock(2, true, {57, 57, 58, 58}), // 53
    DictationQuestionBlock(3, true, {57, 57, 58, 58}), // 54
    DictationQuestionBlock(4, true, {57, 57, 58, 58}), // 55
    DictationQuestionBlock(5, true, {57, 57, 58, 58}), // 56
    DictationQuestionBlock(6, true, {57, 57, 58, 58}), // 57
    DictationQuestionBlock(7, true, {57, 57, 58, 58}), // 58
    DictationQuestionBlock(8, true, {57, 57, 58, 58}), // 59
    DictationQuestionBlock(9, true, {57, 57, 58, 58}), // 60
    DictationQuestionBlock(10, true, {57, 57, 58, 58}), // 61
};

} // namespace game
