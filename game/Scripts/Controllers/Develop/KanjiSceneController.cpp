/*
 * Passes the button's click to the engine's scene loader directly, without SceneTransitionManager.
 */
#include "Controllers/Develop/KanjiSceneController.h"

#include "Scene/SceneManager.h"

namespace game {

void KanjiSceneController::OnClickSceneButton() { engine::SceneManager::LoadScene("SampleScene"); }

} // namespace game
