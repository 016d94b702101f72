/*
 * Looks up a template by path, instantiates it under the host and returns the component that gives
 * access to the overlay's parts. The log tag tells which manager asked.
 */
#include "Managers/OverlayUIInstance.h"

#include "Controllers/Overlay/OverlayUIManagerFunctions.h"
#include "Core/GameObject.h"
#include "Core/Template.h"
#include "Log/Debug.h"

namespace game {

OverlayUIManagerFunctions* OverlayUIInstance::Create(
    const std::string& prefabPath, engine::GameObject& host, const std::string& logTag)
{
    const auto prefab = engine::Template::Find(prefabPath);
    engine::Debug::Log(logTag + " overlay template " + prefabPath + (prefab ? " found" : " is null"));
    if (!prefab) {
        engine::Debug::LogError(logTag + " no overlay: the template " + prefabPath + " is not registered");
        return nullptr;
    }
    engine::GameObject* overlay = engine::Object::Instantiate(*prefab, &host);
    auto* functions = overlay->GetComponent<OverlayUIManagerFunctions>();
    // Only logged: the new overlay stays under the host, and the caller gets null just as for a
    // missing template.
    if (!functions)
        engine::Debug::LogError(logTag + " the overlay template " + prefabPath + " has no part holder");
    return functions;
}

} // namespace game
