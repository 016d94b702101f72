#pragma once
// Scene 412, DifficultReadQuestion: the difficult-reading writing game on the dictation question
// screen's layout (title bar, sentence with its description, answer/hint/pen buttons, pad).
namespace engine {
class Scene;
}

namespace game {

class DifficultReadQuestionScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
