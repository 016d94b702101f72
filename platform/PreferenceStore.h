#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// Integers, floats and texts by key, kept in one JSON file. Writes take effect in
// memory at once; Save writes the file atomically, and the program saves what changed
// when it goes to the background or quits (SaveDefaultIfChanged). A file that cannot be read is
// moved aside with a ".bad" suffix, logged, and the store starts empty.
class PreferenceStore final {
public:
    explicit PreferenceStore(std::filesystem::path file);

    // The program's store: "preferences.json" in the data folder, opened on first use.
    static PreferenceStore& Default();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool Save();
    // Saves only when a value changed since the last save.
    bool SaveIfChanged();
    // SaveIfChanged on the program's store, when it has been opened.
    static void SaveDefaultIfChanged();
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    void KeepAside(const std::string& reason);

    std::filesystem::path file_;
    mutable std::mutex lock_;
    nlohmann::json values_ = nlohmann::json::object();
    bool changed_ = false;
};

} // namespace platform
