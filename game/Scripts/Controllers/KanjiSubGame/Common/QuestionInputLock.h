#pragma once
// The answer gate of a sub-game question. It is open while the question takes answers and closes
// the moment an answer is judged, until the next question opens it again. Every input that can score
// goes through it: choice taps, pad strokes, the hint, answer and pass buttons and the pad's automatic
// recognition, so a question is judged once, whatever covers the screen lays over it.
//
//   choice.onClick.Add(*this, inputLock.WhileOpen([this, i] { OnChoice(i); }));
//   pad.StrokeEndEvents().Add(*this, inputLock.WhileOpen([this](const std::u16string& c) { OnStroke(c); }));
//   void OnChoice(int i) { if (!inputLock.Decide()) return; ... judge, wait, then NextQuestion() ... }
//   void NextQuestion() { ... inputLock.Open(); }
#include "Core/Ref.h"

#include <utility>

namespace game {

class FreeHand;

class QuestionInputLock final {
public:
    QuestionInputLock() = default;
    // The gated handlers refer to this lock: it stays where it was made.
    QuestionInputLock(const QuestionInputLock&) = delete;
    QuestionInputLock& operator=(const QuestionInputLock&) = delete;

    // The pad whose pending automatic recognition a judgement cancels.
    void AttachPad(FreeHand* pad);

    // The question on screen takes answers.
    void Open() { decided = false; }
    // Judges the question: true the first time since Open, false when it was already judged (the
    // caller then scores nothing). Cancels the attached pad's pending recognition.
    [[nodiscard]] bool Decide();
    bool IsDecided() const { return decided; }

    // The handler, run only while the question takes answers; its arguments pass through.
    template <class Handler>
    auto WhileOpen(Handler handler) const
    {
        return [this, handler = std::move(handler)](auto&&... args) {
            if (!decided)
                handler(std::forward<decltype(args)>(args)...);
        };
    }

private:
    // Closed until the first question opens it.
    bool decided = true;
    engine::Ref<FreeHand> pad;
};

} // namespace game
