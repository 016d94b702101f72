#pragma once
// One number of the list test: "{0}." and a delete button.
#include "Core/Ref.h"
#include "Views/DragDrop/DragDropListCellController.h"

namespace engine {
class Text;
}

namespace game {

class ListTestItemCellController final : public DragDropListCellController {
public:
    engine::Ref<engine::Text> noText;

    int Data() const { return data; }
    void SetData(int itemIndex, int value);
    void OnClickCell();

private:
    int data = 0;
};

} // namespace game
