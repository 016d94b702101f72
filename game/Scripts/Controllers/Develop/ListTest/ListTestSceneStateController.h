#pragma once
// Scene 901, a developer screen: the numbers 1 to 100 on the drag-and-drop list, to be dragged into a
// new order and deleted.
#include "Controllers/Commons/SceneStateController.h"
#include "Core/Ref.h"

namespace game {

class ListTestItemListController;

class ListTestSceneStateController final : public SceneStateController {
public:
    static constexpr int ItemCount = 100;

    engine::Ref<ListTestItemListController> itemListController;

    void OnClickSceneButton();
    void OnClickEditButton() {}

protected:
    engine::Routine LoadRoutine() override;
    void OnReady() override {}

private:
    void setView();
};

} // namespace game
