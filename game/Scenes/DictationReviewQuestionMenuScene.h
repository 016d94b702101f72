#pragma once
// Scene 11, DictationReviewQuestionMenu: the title bar and one sheet per review list (read, write) with
// its size, its test button and its list button.
namespace engine {
class Scene;
}

namespace game {

class DictationReviewQuestionMenuScene final {
public:
    static void Build(engine::Scene scene);
};

} // namespace game
