#pragma once
// Scene 431, AroundJapanQuestion: the writing tour of Japan on the dictation question screen's layout
// (title bar, sentence with its description, answer/hint/pen buttons, pad).
namespace engine {
class Scene;
}

namespace game {

class AroundJapanQuestionScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
