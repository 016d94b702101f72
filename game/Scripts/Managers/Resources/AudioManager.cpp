/*
 * Turns a sound key into a clip through SEResourcesManager and plays it on one shared source, made
 * on Awake or on demand.
 */
#include "Managers/Resources/AudioManager.h"

#include "Data/PreferenceData.h"
#include "Framework/GameLog.h"

namespace game {

void AudioManager::Awake() { seSource = AddNewAudioSource(false); }

void AudioManager::PlaySE(SEResourcesManager::SEKey::Type key)
{
    PlayAtSESource(SEResourcesManager::Instance().LoadDefault(key));
}

void AudioManager::PlayAtSESource(const engine::AudioClipPtr& clip)
{
    // A key without a clip ends here with a log line, leaving the source untouched.
    if (clip == nullptr) {
        GameLog::Log(u"not found audio clip");
        return;
    }
    if (!seSource)
        seSource = AddNewAudioSource(false);
    // Read at each play, so a changed sound setting counts from the next effect on.
    seSource->SetVolume(PreferenceData::Se() ? 1.0f : 0.0f);
    seSource->PlayOneShot(clip, 1);
}

engine::AudioSource* AudioManager::AddNewAudioSource(bool ignorePause)
{
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetIgnoreListenerPause(ignorePause);
    return source;
}

} // namespace game
