#pragma once
// Plays the sound effects through one audio source, at volume 1 with the sound setting on and 0 with it
// off (an effect still plays, silently); effects overlap rather than cut each other off.
#include "Audio/AudioClip.h"
#include "Audio/AudioSource.h"
#include "Core/Ref.h"
#include "Framework/ApplicationCustomBehaviour.h"
#include "Managers/Resources/SEResourcesManager.h"

namespace game {

class AudioManager : public ApplicationCustomBehaviour<AudioManager> {
public:
    engine::Ref<engine::AudioSource> seSource;

    void PlaySE(SEResourcesManager::SEKey::Type key);
    void PlayAtSESource(const engine::AudioClipPtr& clip);
    // A source on the manager's object that does not play when made; with ignorePause it keeps playing
    // while the listener is paused.
    engine::AudioSource* AddNewAudioSource(bool ignorePause);

protected:
    void Awake() override;
};

} // namespace game
