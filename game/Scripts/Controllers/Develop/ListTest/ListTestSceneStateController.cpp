/*
 * Fills the list with the numbers 1 to ItemCount while the scene loads, then reports loading as
 * finished. With ItemCount at 100, position 0 holds 1 and position 99 holds 100. The scene button
 * slides to the title.
 */
#include "Controllers/Develop/ListTest/ListTestSceneStateController.h"

#include "Controllers/Develop/ListTest/ListTestItemListController.h"
#include "Managers/SceneTransitionManager.h"

namespace game {

engine::Routine ListTestSceneStateController::LoadRoutine()
{
    setView();
    SetFinishLoading(true);
    co_return;
}

void ListTestSceneStateController::setView()
{
    List<int> numbers;
    for (int number = 1; number <= ItemCount; ++number)
        numbers.Add(number);
    itemListController->Initialize(std::move(numbers));
}

void ListTestSceneStateController::OnClickSceneButton()
{
    SceneTransitionManager::Instance().LoadAsyncAdditive(
        SceneTransitionManager::Scenes::Type::Title, SceneTransitionManager::TransitionType::Type::Left);
}

} // namespace game
