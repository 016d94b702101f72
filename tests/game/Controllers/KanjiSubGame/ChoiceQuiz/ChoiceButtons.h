#pragma once
// The choice buttons of a quiz screen as a test reads them: which can be tapped, and a wrong one.
#include "Controllers/KanjiSubGame/ChoiceQuiz/ChoiceQuizView.h"
#include "UI/Button.h"

#include <vector>

namespace game::test {

class ChoiceButtons final {
public:
    ChoiceButtons() = delete;

    // The indexes of the shown buttons that can be tapped, in order.
    static std::vector<int> Enabled(const ChoiceQuizView& view)
    {
        std::vector<int> enabled;
        for (int i = 0; i < view.choiceNum(); ++i)
            if (const auto& button = view.choiceButtons[static_cast<std::size_t>(i)];
                button->interactableSelf() && button->gameObject().activeSelf())
                enabled.push_back(i);
        return enabled;
    }
    // The first button that can be tapped and is not the right one; -1 for none.
    static int Wrong(const ChoiceQuizView& view, int right)
    {
        for (int i : Enabled(view))
            if (i != right)
                return i;
        return -1;
    }
};

} // namespace game::test
