/*
 * Switches the line objects between the two columns on and off; empty slots and rows outside the
 * grid are ignored when setting and read as not shown.
 */
#include "Controllers/KanjiSubGame/Antonym/AntonymAnswerLineController.h"

namespace game {

void AntonymAnswerLineController::HideAll()
{
    for (const auto& line : lineImage)
        if (line)
            line->SetActive(false);
}

void AntonymAnswerLineController::SetEnableLine(int leftIndex, int rightIndex, bool enable)
{
    const int index = leftIndex * Rows + rightIndex;
    // The right row needs its own upper check: left 0 with right 4 gives index 4, which is the
    // line of left 1 and right 1. The list's size bounds the left row.
    if (leftIndex < 0 || rightIndex < 0 || rightIndex >= Rows || index >= static_cast<int>(lineImage.size()))
        return;
    if (engine::GameObject* line = lineImage[static_cast<std::size_t>(index)].get())
        line->SetActive(enable);
}

bool AntonymAnswerLineController::IsLineShown(int leftIndex, int rightIndex) const
{
    const int index = leftIndex * Rows + rightIndex;
    if (leftIndex < 0 || rightIndex < 0 || rightIndex >= Rows || index >= static_cast<int>(lineImage.size()))
        return false;
    const engine::GameObject* line = lineImage[static_cast<std::size_t>(index)].get();
    return line && line->activeSelf();
}

} // namespace game
