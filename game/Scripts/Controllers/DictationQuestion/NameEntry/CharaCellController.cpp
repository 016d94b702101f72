#include "Controllers/DictationQuestion/NameEntry/CharaCellController.h"

#include "UI/Button.h"
#include "UI/Text.h"

namespace game {

void CharaCellController::Initialize(const std::u16string& chara)
{
    value = chara;
    if (charaText)
        charaText->SetText(chara);
}

void CharaCellController::SetButtonNormalColor(engine::Color color)
{
    if (!button)
        return;
    engine::ColorBlock colors = button->colors();
    colors.normalColor = color;
    button->SetColors(colors);
    // Setting the graphic again shows the state in the new colours at once.
    button->SetTargetGraphic(button->targetGraphic());
}

} // namespace game
