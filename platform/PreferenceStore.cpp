/*
 * Keeps preferences as one JSON object in memory, read from its file at construction and written
 * back whole by Save. Setters and deletions only change the object and set changed_, so nothing
 * reaches the disk until a save is asked for. lock_ guards both the object and that mark.
 */
#include "PreferenceStore.h"

#include <cstdint>
#include <optional>

#include "AtomicFile.h"
#include "DataFolder.h"
#include "PlatformLog.h"

namespace platform {

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

namespace {
// Null until Default is first called, so SaveDefaultIfChanged does not create the store, and read
// its file, just to save nothing.
PreferenceStore* openedDefault = nullptr;
}

PreferenceStore& PreferenceStore::Default()
{
    static PreferenceStore store(DataFolder::Path() / "preferences.json");
    openedDefault = &store;
    return store;
}

void PreferenceStore::SaveDefaultIfChanged()
{
    if (openedDefault)
        openedDefault->SaveIfChanged();
}

// A missing file is normal and passes without a log line; an unreadable or malformed one is kept
// aside.
void PreferenceStore::Load()
{
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) {
        return;
    }
    const std::optional<std::string> text = AtomicFile::Read(file_);
    if (!text) {
        KeepAside("cannot be read");
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so one test covers both cases.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        KeepAside("is not a JSON object");
        return;
    }
    values_ = std::move(parsed);
}

void PreferenceStore::KeepAside(const std::string& reason)
{
    const std::optional<std::filesystem::path> aside = AtomicFile::KeepAside(file_);
    PlatformLog::Error("PreferenceStore",
        file_.string() + " " + reason + "; using defaults" +
            (aside ? ", kept as " + aside->string() : ", could not keep it aside"));
}

// A value of another type counts as missing. A stored 3000000000 does not fit an int and gives the
// default rather than a truncated number.
int PreferenceStore::GetInt(const std::string& key, int defaultValue) const
{
    std::lock_guard guard(lock_);
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_number_integer()) {
        return defaultValue;
    }
    const auto value = found->get<std::int64_t>();
    return (value < INT32_MIN || value > INT32_MAX) ? defaultValue : static_cast<int>(value);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const
{
    std::lock_guard guard(lock_);
    const auto found = values_.find(key);
    return (found != values_.end() && found->is_number_float()) ? found->get<float>() : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    std::lock_guard guard(lock_);
    const auto found = values_.find(key);
    return (found != values_.end() && found->is_string()) ? found->get<std::string>() : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    std::lock_guard guard(lock_);
    values_[key] = value;
    changed_ = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value)
{
    std::lock_guard guard(lock_);
    values_[key] = static_cast<double>(value);
    changed_ = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
    std::lock_guard guard(lock_);
    values_[key] = value;
    changed_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) const
{
    std::lock_guard guard(lock_);
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key)
{
    std::lock_guard guard(lock_);
    values_.erase(key);
    changed_ = true;
}

void PreferenceStore::DeleteAll()
{
    std::lock_guard guard(lock_);
    // An empty object rather than null, since Load accepts only an object.
    values_ = nlohmann::json::object();
    changed_ = true;
}

// The text is taken under the lock but written outside it, so other threads need not wait for the
// disk.
bool PreferenceStore::Save()
{
    std::string text;
    {
        std::lock_guard guard(lock_);
        // Invalid UTF-8 in a text is replaced rather than failing the whole save.
        text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        // Cleared together with taking the text, so a value set during the write marks the store
        // again and is not lost.
        changed_ = false;
    }
    if (AtomicFile::Write(file_, text))
        return true;
    // The mark comes back after a failed write, so the next SaveIfChanged tries again.
    std::lock_guard guard(lock_);
    changed_ = true;
    return false;
}

bool PreferenceStore::SaveIfChanged()
{
    {
        // This guard ends with its block, before Save takes lock_ itself.
        std::lock_guard guard(lock_);
        if (!changed_)
            return true;
    }
    return Save();
}

} // namespace platform
