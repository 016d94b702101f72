#pragma once
// Scene 5, WriteQuestion: the dictation question screen. From the top: the title bar with the finish
// button, the sentence panel (furigana, placeholders, underline, the right-answer mark), the answer
// and pen-colour buttons, and the handwriting pad.
namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

class WriteQuestionUIController;

class WriteQuestionScene final {
public:
    static constexpr float HeaderHeight = 96;
    static constexpr float SentenceTop = 112;
    static constexpr float SentenceHeight = 380;
    static constexpr float ButtonRowTop = 508;
    static constexpr float ButtonRowHeight = 80;
    static constexpr float PadTop = 604;
    static constexpr float PadSize = 520;
    static constexpr float SentenceTextTop = 44;
    static constexpr float SentenceTextHeight = 280;
    static constexpr int SentenceFontSize = 44;
    static constexpr float SentenceLineSpacing = 2.0f;

    static void Build(engine::Scene scene);
    // The parts the games on this screen share: the title bar and the sentence panel; the answer,
    // hint (when withHint) and pen buttons and the pad.
    static void BuildQuestionParts(engine::GameObject& content, WriteQuestionUIController& screen);
    static void BuildAnswerParts(engine::GameObject& content, WriteQuestionUIController& screen, bool withHint = true);
};

} // namespace game
