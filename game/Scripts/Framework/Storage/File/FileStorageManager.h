#pragma once
// The one place that touches the file system: the data folder "DAT" below the app's persistent
// folder, whole-file writes (atomic: temporary file, flush, rename) and reads, and packing a record
// with an optional byte hook (the cipher) between the packer and the file.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Option.h"
#include "Framework/Storage/File/MessagePackSerializer.h"

namespace game {

class FileStorageManager final {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteHook = std::function<Bytes(std::span<const std::uint8_t>)>;

    static inline const std::string DataDirectory = "DAT";

    // The one manager, its data folder below the platform's data folder.
    static FileStorageManager& Instance();

    // Fixes AbsoluteDataPath below the persistent folder and creates "DAT" when missing.
    void Initialize(const std::filesystem::path& persistentDataPath);
    const std::string& AbsoluteDataPath() const { return absoluteDataPath; }
    std::string MakeAbsolutePath(const std::string& relativePath) const;

    // Each Save writes the whole file and returns its absolute path; IOException when it fails.
    std::string Save(const std::string& relativePath, std::span<const std::uint8_t> bytes);
    std::string Save(const std::string& relativePath, std::string_view str);
    template <class T>
    std::string Save(const std::string& relativePath, const T& obj, const ByteHook& fook)
    {
        Bytes bytes = MessagePackSerializer::Pack(obj);
        return Save(relativePath, fook ? fook(bytes) : bytes);
    }

    // None for a missing file; a file that cannot be read, passed through fook or unpacked throws.
    template <class T>
    Option<T> LoadInObject(const std::string& relativePath, const ByteHook& fook)
    {
        if (!Exists(relativePath))
            return None<T>();
        const Bytes bytes = LoadInBytes(relativePath);
        return Some(MessagePackSerializer::Unpack<T>(fook ? fook(bytes) : bytes));
    }

    Bytes LoadInBytes(const std::string& relativePath);
    void Delete(const std::string& relativePath);
    bool Exists(const std::string& relativePath) const;
    // Moves a file aside to relativePath + suffix, replacing an older one; false when it cannot.
    bool MoveAside(const std::string& relativePath, const std::string& suffix);

    void CreateDirectory(const std::string& relativePath, bool ignoreCloudBackup);
    bool ExistsDirectory(const std::string& relativePath) const;
    void DeleteDirectory(const std::string& relativePath, bool recursive);
    // Hands the file, opened for appending, to callback; closed afterwards, also when callback throws.
    void Append(const std::string& relativePath, const std::function<void(std::ostream&)>& callback);

    bool CheckPreviousSaveDataDirectoryExists() const { return ExistsDirectory("FDB"); }
    bool CheckV120SaveDataDirectoryExists() const { return ExistsDirectory("V120A"); }

private:
    void InitializeDirectory();
    void LogDirectoryFiles(const std::string& relativePath) const;

    std::string absoluteDataPath;
};

} // namespace game
