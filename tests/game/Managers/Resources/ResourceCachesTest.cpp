// The sound and background caches: names and paths of the keys, the bounded store that evicts the
// oldest stored entry, misses that are never cached, and the sound setting's volume.
#include "Audio/AudioPlayer.h"
#include "Data/PreferenceData.h"
#include "Log/Debug.h"
#include "Managers/Resources/AudioManager.h"
#include "Managers/Resources/BackgroundResourcesManager.h"
#include "Managers/Resources/ResourcesManager.h"
#include "Managers/Resources/SEResourcesManager.h"
#include "Resources/Resources.h"
#include "Sprites/SpriteLibrary.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

#include <array>

namespace game::test {
namespace {

using SE = SEResourcesManager::SEKey::Type;
using BG = BackgroundResourcesManager::BGKey::Type;

// GoogleTest builds a new fixture for each test. The world is constructed before the preferences
// and destroyed after them.
class ResourceCachesTest : public testing::Test {
protected:
    // SetUp runs once both members are constructed, so the boot already happens with the temporary
    // preferences in place.
    void SetUp() override { world.BootToTitle(); }

    GameWorld world;
    TempPreferences preferences;
};

// Eleven keys are one more than the ten entries the sound cache holds, so loading the whole array
// is enough to force an eviction. The eviction test uses the positions: 0 and 1 are stored first,
// 10 comes last.
constexpr std::array<SE, 11> AllSounds {SE::se_botan, SE::se_kesu, SE::se_maru, SE::se_mistake, SE::se_pass,
    SE::se_seikai, SE::se_stamp, SE::se_toujyou, SE::jingle_normal, SE::jingle_perfect, SE::jingle_success};

TEST_F(ResourceCachesTest, KeysNameTheirCacheEntriesAndResources)
{
    EXPECT_EQ(SEResourcesManager::GetCacheKey(SE::se_pass), u"Default_se_pass");
    EXPECT_EQ(SEResourcesManager::GetDefaultSEPath(SE::jingle_success), "Sounds/SE/jingle_success");
    EXPECT_EQ(SEResourcesManager::SEKey::GetType(u"SE_Maru"), SE::se_maru);
    EXPECT_EQ(BackgroundResourcesManager::GetCacheKey(BG::bg_color_02), u"Default_bg_color_02");
    EXPECT_EQ(BackgroundResourcesManager::GetDefaultSEPath(BG::default_), "Textures/Backgrounds/default_");
    EXPECT_EQ(BackgroundResourcesManager::BGKey::GetType(u"BG_COLOR_09"), BG::bg_color_09);
    // A number past the last key, 10, is let through by GetType and has no name, so the path ends
    // in its digits. The test for missing pictures relies on this to make keys without a file.
    EXPECT_EQ(BackgroundResourcesManager::GetDefaultSEPath(BackgroundResourcesManager::BGKey::GetType(11)),
        "Textures/Backgrounds/11");
}

TEST_F(ResourceCachesTest, EveryKeyHasItsPackagedSoundAndPicture)
{
    for (SE key : AllSounds) {
        const std::string path = SEResourcesManager::GetDefaultSEPath(key);
        EXPECT_FALSE(engine::Resources::Resolve(path, engine::AudioClip::Extensions()).empty()) << path;
        EXPECT_NE(SEResourcesManager::Instance().LoadDefault(key), nullptr) << path;
    }
    for (int index = 0; index <= 10; ++index) {
        const BG key = BackgroundResourcesManager::BGKey::GetType(index);
        const std::string path = BackgroundResourcesManager::GetDefaultSEPath(key);
        EXPECT_TRUE(engine::SpriteLibrary::HasFile(path)) << path;
        const engine::SpritePtr picture = BackgroundResourcesManager::Instance().LoadDefault(key);
        ASSERT_NE(picture, nullptr) << path;
        EXPECT_GE(picture->width(), 320) << "a whole screen, not a swatch";
    }
}

// Sounds 0 to 9 fill the ten places, and loading sound 0 again returns the same clip without
// renewing its age. Storing sound 10 then drops sound 0, the oldest stored although the last used,
// while sound 1 stays.
TEST_F(ResourceCachesTest, EleventhStoredSoundEvictsTheOldestStoredNotTheLeastUsed)
{
    SEResourcesManager& cache = SEResourcesManager::Instance();
    const engine::AudioClipPtr first = cache.LoadDefault(AllSounds[0]);
    const engine::AudioClipPtr second = cache.LoadDefault(AllSounds[1]);
    for (std::size_t i = 2; i < 10; ++i)
        cache.LoadDefault(AllSounds[i]);
    EXPECT_EQ(cache.LoadDefault(AllSounds[0]), first) << "ten fit";
    cache.LoadDefault(AllSounds[10]);
    // Sound 1 must be asked for before sound 0. Reloading sound 0 stores it anew, and with all ten
    // places taken that would evict sound 1, by then the oldest.
    EXPECT_EQ(cache.LoadDefault(AllSounds[1]), second) << "a use does not make it newer, but the first goes";
    EXPECT_NE(cache.LoadDefault(AllSounds[0]), first) << "loaded from the resources again";
}

TEST_F(ResourceCachesTest, MissingPictureIsNoneAndNeverFillsTheCache)
{
    BackgroundResourcesManager& cache = BackgroundResourcesManager::Instance();
    const engine::SpritePtr plain = cache.LoadDefault(BG::default_);
    // Twelve misses, indices 11 to 22, would push the default picture out of a ten-entry store if
    // each took a place. The last check would then get a newly loaded picture instead of the same
    // one.
    for (int miss = 0; miss < 12; ++miss)
        EXPECT_EQ(cache.LoadDefault(BackgroundResourcesManager::BGKey::GetType(11 + miss)), nullptr);
    EXPECT_EQ(cache.LoadDefault(BG::default_), plain) << "misses took no room";
}

TEST_F(ResourceCachesTest, SoundOffStillPlaysTheEffectSilently)
{
    AudioManager& audio = AudioManager::Instance();
    // The player is shared, so plays are counted from here and not from zero.
    const int before = engine::AudioPlayer::Shared().playCount();
    PreferenceData::SetSe(false);
    audio.PlaySE(SE::se_seikai);
    // With the setting off the clip is still played, at volume 0, which is why the count below
    // rises by two and not by one.
    EXPECT_EQ(audio.seSource->volume(), 0);
    PreferenceData::SetSe(true);
    audio.PlaySE(SE::se_pass);
    EXPECT_EQ(audio.seSource->volume(), 1);
    EXPECT_EQ(engine::AudioPlayer::Shared().playCount(), before + 2);
    EXPECT_EQ(engine::AudioPlayer::Shared().lastPlayed(), "Sounds/SE/se_pass");
}

TEST_F(ResourceCachesTest, MissingClipIsLoggedAndSkipped)
{
    engine::Debug::SetLoggerEnabled(true); // boot switched it off
    const int before = engine::AudioPlayer::Shared().playCount();
    // The cast makes a key with no enumerator, so no clip is found: nothing is played and one line
    // is logged.
    AudioManager::Instance().PlaySE(static_cast<SE>(55));
    EXPECT_EQ(engine::AudioPlayer::Shared().playCount(), before);
    EXPECT_EQ(world.CountLines("not found audio clip"), 1);
}

TEST_F(ResourceCachesTest, AsynchronousLoadDeliversTheResourceAFrameLater)
{
    engine::SpritePtr delivered;
    // The callback writes to delivered by reference, so that variable has to outlive the load. Its
    // still being null right after the call shows that the callback does not run inside LoadAsync.
    ResourcesManager::Instance().LoadAsync<engine::Sprite>(
        "Textures/Backgrounds/bg_color_03", [&](engine::SpritePtr sprite) { delivered = std::move(sprite); });
    EXPECT_EQ(delivered, nullptr);
    world.Frames(2);
    ASSERT_NE(delivered, nullptr);
    EXPECT_EQ(delivered->name(), "Textures/Backgrounds/bg_color_03");
}

TEST_F(ResourceCachesTest, BackgroundTypeIsTheStoredIndexUnchecked)
{
    EXPECT_EQ(PreferenceData::BackgroundType(), BG::default_);
    PreferenceData::SetBackgroundValue(3);
    // Stored index 3 means bg_color_02, so the number in a name is not the index to store.
    EXPECT_EQ(PreferenceData::BackgroundType(), BG::bg_color_02);
    PreferenceData::SetBackgroundValue(11);
    // Index 11 lies past the last key and comes back without clamping. Callers can therefore
    // receive a value with no enumerator, for which LoadDefault returns null.
    EXPECT_EQ(static_cast<int>(PreferenceData::BackgroundType()), 11);
}

} // namespace
} // namespace game::test
