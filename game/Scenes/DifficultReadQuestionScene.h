#pragma once
// Scene 412, DifficultReadQuestion: the difficult-reading writing game on the dictation question
// screen's layout (title bar, sentence with its description, answer/hint/pen buttons, pad).
namespace engine {
class Scene;
}

namespace game {

class DifficultReadQuestionScene final {
public:
    // Where the question text starts when no description is shown: a sentence of up to three lines
    // sits in the middle of the panel.
    static constexpr float QuestionOnlyTextTop = 90;

    static void Build(engine::Scene scene);
};

} // namespace game
