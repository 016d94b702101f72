#pragma once
// The one place that touches the file system: the data folder "DAT" below the app's persistent
// folder, whole-file writes (atomic: temporary file, flush, rename) and reads, and packing a record
// with an optional byte hook (the cipher) between the packer and the file. Opening the folder removes
// the temporary files that interrupted writes left behind.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/Option.h"
#include "Framework/Storage/File/MessagePackSerializer.h"

namespace game {

class FileStorageManager final : public ApplicationCustomBehaviour<FileStorageManager> {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteHook = std::function<Bytes(std::span<const std::uint8_t>)>;

    static inline const std::string DataDirectory = "DAT";

    // The persistent folder is the platform's data folder; "DAT" is created when missing.
    void Awake() override;
    const std::string& AbsoluteDataPath();
    std::string MakeAbsolutePath(const std::string& relativePath);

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
    bool Exists(const std::string& relativePath);
    // Identifies the file's present content (device, inode, size, change time); empty when it is missing.
    std::string Stamp(const std::string& relativePath);
    // Moves a file aside to relativePath + suffix (numbered when that name is taken, so an earlier one
    // is never replaced); the new path, or nothing when it cannot.
    std::optional<std::string> MoveAside(const std::string& relativePath, const std::string& suffix);

    void CreateDirectory(const std::string& relativePath, bool ignoreCloudBackup);
    bool ExistsDirectory(const std::string& relativePath);
    void DeleteDirectory(const std::string& relativePath, bool recursive);
    // Adds what callback writes to the end of the file (created when missing), also when callback throws;
    // the whole file is replaced atomically.
    void Append(const std::string& relativePath, const std::function<void(std::ostream&)>& callback);

    bool CheckPreviousSaveDataDirectoryExists() { return ExistsDirectory("FDB"); }
    bool CheckV120SaveDataDirectoryExists() { return ExistsDirectory("V120A"); }

private:
    void Initialize(const std::filesystem::path& persistentDataPath);
    void InitializeDirectory();
    void RemoveStaleTemporaries();
    void LogDirectoryFiles(const std::string& relativePath);

    std::string absoluteDataPath;
};

} // namespace game
