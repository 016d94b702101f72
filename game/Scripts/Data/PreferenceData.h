#pragma once
// The player's settings in the platform's preference store. Every property reads its key with a
// default and writes back at once; Save flushes the store to disk. Flags are stored as 1 or 0 and
// read as true only for 1.
#include <string>

#include "Managers/Resources/BackgroundResourcesManager.h"
#include "Math/Color.h"

namespace platform {
class PreferenceStore;
}

namespace game {

class PreferenceData final {
public:
    struct Key {
        static inline const std::string BACKGROUND = "BACKGROUND";
        static inline const std::string SE = "SE";
        static inline const std::string LINE_WIDTH = "LINE_WIDTH";
        static inline const std::string LINE_COLOR = "LINE_COLOR";
        static inline const std::string RECOGNIZE_AUTO = "RECOGNIZE_AUTO";
        static inline const std::string AUTO_REVIEW_ON = "AUTO_REVIEW_ON";
        static inline const std::string AUTO_REVIEW_OFF = "AUTO_REVIEW_OFF";
        static inline const std::string IOS_SAVE_DATA_DIRECTORY_CONVERTED = "IOS_SAVE_DATA_DIRECTORY_CONVERTED";
        static inline const std::string EXT_CALL_APP_SCHEME_STRING = "EXT_CALL_APP_SCHEME_STRING";
    };
    struct DefaultValue {
        static constexpr int BACKGROUND = 0;
        static constexpr int SE = 1;
        static constexpr float LINE_WIDTH = 0.1F;
        static constexpr int LINE_COLOR = 0;
        static constexpr int RECOGNIZE_AUTO = 1;
        static constexpr int AUTO_REVIEW_ON = 1;
        static constexpr int AUTO_REVIEW_OFF = 1;
        static constexpr int IOS_SAVE_DATA_DIRECTORY_CONVERTED = 0;
        static inline const std::u16string EXT_CALL_APP_SCHEME_STRING = u"NoApp";
        static constexpr int OPENED_SCENE_OPERATING_INSTRUCTION = 0;
    };

    static int BackgroundValue();
    static void SetBackgroundValue(int value);
    // The stored index as a background key, unchecked.
    static BackgroundResourcesManager::BGKey::Type BackgroundType();
    static float LineWidth();
    static void SetLineWidth(float value);
    // 0 up to 0.1, 1 up to 0.2, else 2; setting 0, 1, 2 stores 0.1, 0.2, 0.3, any other index 0.1.
    static int LineWidthValue();
    static void SetLineWidthValue(int index);
    static int LineColorValue();
    static void SetLineColorValue(int value);
    // Index 1 yellowish, 2 reddish, any other white.
    static engine::Color LineColor();
    static bool Se();
    static void SetSe(bool value);
    static bool RecognizeAuto();
    static void SetRecognizeAuto(bool value);
    static bool AutoReivewOn();
    static void SetAutoReivewOn(bool value);
    static bool AutoReivewOff();
    static void SetAutoReivewOff(bool value);
    static int IOS_SaveDataDirectoryConverted();
    static void SetIOS_SaveDataDirectoryConverted(int value);
    static std::u16string ExternAppEnabledCallUrlScheme();
    static void SetExternAppEnabledCallUrlScheme(const std::u16string& value);
    static void Save();
    // Clears every key, so that every setting reads its default; written out at once.
    static void DeleteAll();
    static void GetExtCallAppInfo() {}

    // The store behind the settings: the platform's default store unless one is given.
    static void UseStore(platform::PreferenceStore* store);

private:
    static platform::PreferenceStore& Store();
    static bool GetFlag(const std::string& key, int defaultValue);
    static void SetFlag(const std::string& key, bool value);
};

} // namespace game
