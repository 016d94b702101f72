#pragma once
// Scene 7, RememberQuestion: the title bar with the finish button; the display view (instruction,
// timer gauge with the right button, 8 kanji cells); the recall view (8 answer places, the 15 choice
// buttons or the shown row, the description and the mark); the bottom button under both.
namespace engine {
class Scene;
}

namespace game {

class RememberQuestionScene final {
public:
    static constexpr int KanjiCount = 8;
    static constexpr int ChoiceCount = 15;
    static constexpr int ChoiceColumns = 5;

    static void Build(engine::Scene scene);
};

} // namespace game
