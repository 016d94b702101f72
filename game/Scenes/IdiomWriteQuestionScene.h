#pragma once
// Scenes 441 and 443, the idiom writing question screens: the title bar with the finish button, the
// idiom panel (the idiom with its blanks, the reading, the meaning, the right-answer mark), the
// "答え"/"パス" button with the pen-colour icon, and the handwriting pad under its end-of-question cover.
namespace engine {
class Scene;
}

namespace game {

class IdiomWriteQuestionScene final {
public:
    // The pad's place from the top of the screen; it ends 16 above the banner area.
    static constexpr float PadTop = 568;
    static constexpr float PadSize = 452;

    static void BuildFour(engine::Scene scene);
    static void BuildThree(engine::Scene scene);
};

} // namespace game
