#pragma once
// An engine without window or audio for tests: stepped frame by frame with a fixed delta.
//
//   HeadlessEngine headless;
//   SceneManager::RegisterScene("Title", BuildTitle);
//   headless.Boot("Title");
//   headless.RunFor(2.0f);
//   auto* ok = headless.Find("Canvas/Popup/OK");
#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Math/Vector2.h"

#include <string>
#include <string_view>

namespace engine {

class HeadlessEngine final {
public:
    explicit HeadlessEngine(float fixedDelta = 1.0f / 60.0f);

    Engine& engine() { return engine_; }
    float fixedDelta() const { return fixedDelta_; }
    void SetFixedDelta(float seconds) { fixedDelta_ = seconds; }

    bool Boot(const std::string& firstScene) { return engine_.Boot(firstScene); }
    void Step(int frames = 1);
    // Steps until this much game time has passed; while the time scale is 0 it gives up after as many
    // frames as the span would take at scale 1.
    void RunFor(float gameSeconds);
    // Steps as many frames as this much real (unscaled) time takes.
    void RunForRealtime(float seconds);

    // An object by name (searched depth first) or by path from a root ("Canvas/Panel/OK") in every
    // loaded scene and the don't-destroy-on-load scene.
    GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
    template <class T>
    T* FindComponent(std::string_view nameOrPath, bool includeInactive = false) const
    {
        GameObject* object = Find(nameOrPath, includeInactive);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Input for tests: queue a tap (down and up) or a drag for the next frame's input.
    static void TapAt(Vector2 screenPoint);
    // Taps the centre of an active object; false when it is inactive.
    static bool Tap(const GameObject& object);
    static Vector2 ScreenCentre(const GameObject& object);
    static void DragAlong(Vector2 from, Vector2 to, int steps);

private:
    Engine engine_;
    float fixedDelta_;
};

} // namespace engine
