/*
 * Gives typed access to settings kept as plain ints, floats and strings in one preference store.
 * The store is looked up again on each call and nothing is cached here, so a change of store takes
 * effect at the next read or write. Coded settings are stored raw and interpreted on reading, as
 * with the line colour, the background and the line width index.
 */
#include "Data/PreferenceData.h"

#include "PreferenceStore.h"
#include "Text/Utf.h"

namespace game {

namespace {
// Null selects the platform's default store. The pointer is not owned, so a given store must
// outlive its use here or be replaced through UseStore first.
platform::PreferenceStore* chosenStore = nullptr;
}

void PreferenceData::UseStore(platform::PreferenceStore* store) { chosenStore = store; }

platform::PreferenceStore& PreferenceData::Store()
{
    return chosenStore ? *chosenStore : platform::PreferenceStore::Default();
}

// The default is an int that goes through the same test, so a default of 1 reads as true and 0 as
// false.
bool PreferenceData::GetFlag(const std::string& key, int defaultValue)
{
    return Store().GetInt(key, defaultValue) == 1;
}

void PreferenceData::SetFlag(const std::string& key, bool value) { Store().SetInt(key, value ? 1 : 0); }

int PreferenceData::BackgroundValue() { return Store().GetInt(Key::BACKGROUND, DefaultValue::BACKGROUND); }
void PreferenceData::SetBackgroundValue(int value) { Store().SetInt(Key::BACKGROUND, value); }
BackgroundResourcesManager::BGKey::Type PreferenceData::BackgroundType()
{
    return BackgroundResourcesManager::BGKey::GetType(BackgroundValue());
}

float PreferenceData::LineWidth() { return Store().GetFloat(Key::LINE_WIDTH, DefaultValue::LINE_WIDTH); }
void PreferenceData::SetLineWidth(float value) { Store().SetFloat(Key::LINE_WIDTH, value); }

// Works on any stored width, not just the three that SetLineWidthValue writes: 0.15 gives 1 and
// 0.25 gives 2. The limits are the same float literals as in that setter and are inclusive, so
// 0.1F reads back as 0 and 0.2F as 1.
int PreferenceData::LineWidthValue()
{
    const float width = LineWidth();
    if (width <= 0.1F)
        return 0;
    return width <= 0.2F ? 1 : 2;
}

void PreferenceData::SetLineWidthValue(int index)
{
    static constexpr float widths[] = {0.1F, 0.2F, 0.3F};
    // The range test comes before the array access, so an index of -1 or 3 stores 0.1F instead of
    // reading outside the table.
    SetLineWidth(index >= 0 && index <= 2 ? widths[index] : widths[0]);
}

int PreferenceData::LineColorValue() { return Store().GetInt(Key::LINE_COLOR, DefaultValue::LINE_COLOR); }
void PreferenceData::SetLineColorValue(int value) { Store().SetInt(Key::LINE_COLOR, value); }

bool PreferenceData::Se() { return GetFlag(Key::SE, DefaultValue::SE); }
void PreferenceData::SetSe(bool value) { SetFlag(Key::SE, value); }

bool PreferenceData::RecognizeAuto() { return GetFlag(Key::RECOGNIZE_AUTO, DefaultValue::RECOGNIZE_AUTO); }
void PreferenceData::SetRecognizeAuto(bool value) { SetFlag(Key::RECOGNIZE_AUTO, value); }

bool PreferenceData::AutoReivewOn() { return GetFlag(Key::AUTO_REVIEW_ON, DefaultValue::AUTO_REVIEW_ON); }
void PreferenceData::SetAutoReivewOn(bool value) { SetFlag(Key::AUTO_REVIEW_ON, value); }

bool PreferenceData::AutoReivewOff() { return GetFlag(Key::AUTO_REVIEW_OFF, DefaultValue::AUTO_REVIEW_OFF); }
void PreferenceData::SetAutoReivewOff(bool value) { SetFlag(Key::AUTO_REVIEW_OFF, value); }

int PreferenceData::IOS_SaveDataDirectoryConverted()
{
    return Store().GetInt(Key::IOS_SAVE_DATA_DIRECTORY_CONVERTED, DefaultValue::IOS_SAVE_DATA_DIRECTORY_CONVERTED);
}
void PreferenceData::SetIOS_SaveDataDirectoryConverted(int value)
{
    Store().SetInt(Key::IOS_SAVE_DATA_DIRECTORY_CONVERTED, value);
}

engine::Color PreferenceData::LineColor()
{
    // SetLineColorValue stores its number unchecked, so the default branch has to cover unknown
    // values as well as 0.
    switch (LineColorValue()) {
    case 2: return {1.0F, 0.43F, 0.43F, 1.0F};
    case 1: return {1.0F, 1.0F, 0.43F, 1.0F};
    default: return engine::Color::white();
    }
}

std::u16string PreferenceData::ExternAppEnabledCallUrlScheme()
{
    // The store is given UTF-8 while callers use UTF-16, so the default is converted on the way in
    // and the result on the way out.
    const std::string fallback = engine::ToUtf8(DefaultValue::EXT_CALL_APP_SCHEME_STRING);
    return engine::ToUtf16(Store().GetString(Key::EXT_CALL_APP_SCHEME_STRING, fallback));
}

void PreferenceData::SetExternAppEnabledCallUrlScheme(const std::u16string& value)
{
    Store().SetString(Key::EXT_CALL_APP_SCHEME_STRING, engine::ToUtf8(value));
}

void PreferenceData::Save() { Store().Save(); }

void PreferenceData::DeleteAll()
{
    Store().DeleteAll();
    // Flushed here, unlike in the setters, which leave that to Save.
    Store().Save();
}

} // namespace game
