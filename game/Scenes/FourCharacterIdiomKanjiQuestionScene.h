#pragma once
// The builder of scene 413, the idiom fill-in game, and its entry in the sub-game menu's start table.
#include <string>

namespace engine {
class Scene;
}

namespace game {

class FourCharacterIdiomKanjiQuestionScene final {
public:
    // The how-to-play page, opened on the first visit.
    static inline const std::string HowToPage = "operating_instruction_four_character_idiom_kanji.html";

    static void Build(engine::Scene scene);
};

} // namespace game
