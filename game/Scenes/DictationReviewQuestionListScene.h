#pragma once
// The review question list (scene 12): a header with the back and edit buttons, the select-all button
// of the edit mode, and the recycling list of rows.
#include "Core/Template.h"

namespace engine {
class Scene;
}

namespace game {

class DictationReviewQuestionListScene final {
public:
    static void Build(engine::Scene scene);
    // One row: its button face, number, sentence with furigana and check box.
    static engine::Template RowTemplate();
};

} // namespace game
