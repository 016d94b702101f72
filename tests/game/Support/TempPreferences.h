#pragma once
// A preference store of its own in a temporary file for the settings a test sets; the default store
// comes back when it goes.
#include "Data/PreferenceData.h"
#include "PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace game::test {

struct TempPreferences {
    TempPreferences()
    {
        static int count = 0;
        folder = std::filesystem::temp_directory_path() /
            ("quorrin-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(folder);
        store = std::make_unique<platform::PreferenceStore>(folder / "preferences.json");
        PreferenceData::UseStore(store.get());
    }
    ~TempPreferences()
    {
        PreferenceData::UseStore(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<platform::PreferenceStore> store;
};

} // namespace game::test
