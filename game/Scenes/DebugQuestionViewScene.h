#pragma once
// Scene 802, the developer question viewer: the title bar, the level and question line, the question on
// a dark sheet, and the buttons that step through questions and levels.
namespace engine {
class Scene;
}

namespace game {

class DebugQuestionViewScene final {
public:
    static constexpr float SheetTop = 200;
    static constexpr float SheetHeight = 420;
    static constexpr int SentenceFontSize = 44;
    static constexpr float SentenceLineSpacing = 2.0f;

    static void Build(engine::Scene scene);
};

} // namespace game
