#pragma once
// The first scene's controller: makes sure the player data is loaded before anything else runs,
// prepares input, logging and the ad service, then replaces itself with the title behind a white fade.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

namespace game {

class BootSceneController : public CustomBehaviour {
public:
    static constexpr float FadeOutSeconds = 0.2f;
    static constexpr float FadeInSeconds = 0.1f;

    // The notice shown while save data is converted; hidden at once.
    engine::Ref<engine::GameObject> convertDescription;

    void AndroidNativePluginLogInitial();

protected:
    void Awake() override;
    void Start() override;

private:
    bool androidUtilityManager = false;
};

} // namespace game
