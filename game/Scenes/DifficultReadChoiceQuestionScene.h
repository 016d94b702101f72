#pragma once
// Scene 415, DifficultReadChoiceQuestion: the kana-choice game on the dictation question screen's
// title bar and sentence panel, with the answer, timer-reset and pass buttons, the answer timer and
// ten kana chips in two rows below.
namespace engine {
class Scene;
}

namespace game {

class DifficultReadChoiceQuestionScene final {
public:
    static constexpr int ChipColumns = 5;
    static constexpr float ChipSize = 104;
    static constexpr float ChipGap = 14;

    static void Build(engine::Scene scene);
};

} // namespace game
