#pragma once
// The template of one result row: number, judgement mark, the sentence with furigana, and the review
// toggle; the whole row is a button that opens the question as a check.
#include "Core/Template.h"

namespace engine {
class GameObject;
}

namespace game {

class ResultItemCellPrefab final {
public:
    static constexpr float RowHeight = 132;
    static constexpr float RowWidth = 600;
    static constexpr int SentenceFontSize = 24;

    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
