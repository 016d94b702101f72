/*
 * Searches the screen controllers for one that lies in another scene and has finished loading; the
 * leaving screen's own controller is passed over, since its loading says nothing about the next
 * screen.
 */
#include "Controllers/DictationQuestion/PlayStateHandOver.h"

#include "Controllers/Commons/SceneStateController.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Scene/Scene.h"

namespace game {

bool IsHandOverTaken(const engine::Component& leaving)
{
    const engine::Scene own = leaving.gameObject().scene();
    for (const SceneStateController* screen : engine::Object::FindObjectsOfType<SceneStateController>())
        if (!(screen->gameObject().scene() == own) && screen->FinishLoading())
            return true;
    return false;
}

} // namespace game
