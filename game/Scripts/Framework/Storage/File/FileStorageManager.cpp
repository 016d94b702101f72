/*
 * Turns paths relative to the data folder into absolute ones and carries out the file operations
 * on them. The public operations take their path from MakeAbsolutePath, which goes through
 * AbsoluteDataPath, so the first one to run also creates or sweeps the folder. File contents pass
 * through AtomicFile, while queries and deletions use std::filesystem or stat. A failed save,
 * load, append, folder creation or deletion becomes an IOException; the existence checks answer
 * false instead, and Stamp and MoveAside return an empty result.
 */
#include "Framework/Storage/File/FileStorageManager.h"

#include <sys/stat.h>

#include <sstream>

#include "AtomicFile.h"
#include "DataFolder.h"
#include "Framework/Storage/File/IOException.h"
#include "Log/Debug.h"

namespace game {

// Called only for its side effect; if an earlier operation already fixed the path, nothing is set
// up twice.
void FileStorageManager::Awake() { AbsoluteDataPath(); }

// Fixed on first use: a host created while a scene is being built wakes only when the build ends.
const std::string& FileStorageManager::AbsoluteDataPath()
{
    // The empty string marks "not set up yet".
    if (absoluteDataPath.empty())
        Initialize(platform::DataFolder::Path());
    return absoluteDataPath;
}

void FileStorageManager::Initialize(const std::filesystem::path& persistentDataPath)
{
    // Must be set before InitializeDirectory runs: the checks there come back through
    // AbsoluteDataPath, which would call Initialize again without end while the path is still
    // empty.
    absoluteDataPath = persistentDataPath.string() + "/" + DataDirectory;
    engine::Debug::Log("@@@ FileStorageManager persistentDataPath:" + persistentDataPath.string());
    engine::Debug::Log("@@@ FileStorageManager DataDirectory:" + DataDirectory);
    engine::Debug::Log("@@@ FileStorageManager AbsoluteDataPath:" + absoluteDataPath);
    InitializeDirectory();
}

void FileStorageManager::InitializeDirectory()
{
    std::error_code existsError;
    // A folder that was missing has no leftovers to sweep and no subfolders to log, hence the
    // early return.
    if (!std::filesystem::is_directory(absoluteDataPath, existsError)) {
        platform::AtomicFile::CreateFolder(absoluteDataPath);
        engine::Debug::Log("@@@ ディレクトリを作成したので、[/FDB],[/FDB2]とも存在しない");
        return;
    }
    RemoveStaleTemporaries();
    engine::Debug::Log(
        std::string("@@@ [/FDB] exists: ") + (CheckPreviousSaveDataDirectoryExists() ? "true" : "false"));
    LogDirectoryFiles("FDB2");
    LogDirectoryFiles("V120A");
}

// Files that a write cut off by a kill or crash left behind, in "DAT" and the folders it holds.
void FileStorageManager::RemoveStaleTemporaries()
{
    platform::AtomicFile::RemoveStaleTemporaries(absoluteDataPath);
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty loop. The sweep goes
    // one level down: "DAT/FDB2" is covered, a folder inside it is not.
    for (const auto& entry : std::filesystem::directory_iterator(absoluteDataPath, error)) {
        std::error_code typeError;
        if (entry.is_directory(typeError))
            platform::AtomicFile::RemoveStaleTemporaries(entry.path());
    }
}

void FileStorageManager::LogDirectoryFiles(const std::string& relativePath)
{
    if (!ExistsDirectory(relativePath))
        return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(MakeAbsolutePath(relativePath), error))
        engine::Debug::Log("@@@ " + entry.path().string());
}

std::string FileStorageManager::MakeAbsolutePath(const std::string& relativePath)
{
    return AbsoluteDataPath() + "/" + relativePath;
}

std::string FileStorageManager::Save(const std::string& relativePath, std::span<const std::uint8_t> bytes)
{
    const std::string path = MakeAbsolutePath(relativePath);
    if (!platform::AtomicFile::Write(path, bytes))
        throw IOException("cannot write " + path);
    return path;
}

std::string FileStorageManager::Save(const std::string& relativePath, std::string_view str)
{
    const std::string path = MakeAbsolutePath(relativePath);
    if (!platform::AtomicFile::Write(path, str))
        throw IOException("cannot write " + path);
    return path;
}

FileStorageManager::Bytes FileStorageManager::LoadInBytes(const std::string& relativePath)
{
    const std::string path = MakeAbsolutePath(relativePath);
    auto bytes = platform::AtomicFile::ReadBytes(path);
    if (!bytes)
        throw IOException("cannot read " + path);
    return std::move(*bytes);
}

void FileStorageManager::Delete(const std::string& relativePath)
{
    std::error_code error;
    // A missing file sets no error, so deleting it succeeds quietly.
    std::filesystem::remove(MakeAbsolutePath(relativePath), error);
    if (error)
        throw IOException("cannot delete " + MakeAbsolutePath(relativePath) + ": " + error.message());
}

bool FileStorageManager::Exists(const std::string& relativePath)
{
    std::error_code error;
    // False for a folder of that name too, so LoadInObject returns None for one.
    return std::filesystem::is_regular_file(MakeAbsolutePath(relativePath), error);
}

std::string FileStorageManager::Stamp(const std::string& relativePath)
{
    struct stat status {};
    if (::stat(MakeAbsolutePath(relativePath).c_str(), &status) != 0)
        return {};
    // Compare stamps only for equality: the nanoseconds are not padded, so 5 s and 7 ns ends in
    // "5.7".
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) +
        ":" + std::to_string(status.st_ctim.tv_sec) + "." + std::to_string(status.st_ctim.tv_nsec);
}

std::optional<std::string> FileStorageManager::MoveAside(const std::string& relativePath, const std::string& suffix)
{
    const std::optional<std::filesystem::path> aside =
        platform::AtomicFile::KeepAside(MakeAbsolutePath(relativePath), suffix);
    if (!aside)
        return std::nullopt;
    return aside->string();
}

void FileStorageManager::CreateDirectory(const std::string& relativePath, bool /*ignoreCloudBackup*/)
{
    const std::string path = MakeAbsolutePath(relativePath);
    engine::Debug::Log("@@@ FileStorageManager 保存データのディレクトリ作成:" + path);
    if (!platform::AtomicFile::CreateFolder(path))
        throw IOException("cannot create " + path);
}

bool FileStorageManager::ExistsDirectory(const std::string& relativePath)
{
    std::error_code error;
    return std::filesystem::is_directory(MakeAbsolutePath(relativePath), error);
}

void FileStorageManager::DeleteDirectory(const std::string& relativePath, bool recursive)
{
    if (!ExistsDirectory(relativePath))
        return;
    std::error_code error;
    // Without recursive, a folder that still holds something is an error and throws.
    if (recursive)
        std::filesystem::remove_all(MakeAbsolutePath(relativePath), error);
    else
        std::filesystem::remove(MakeAbsolutePath(relativePath), error);
    if (error)
        throw IOException("cannot delete " + MakeAbsolutePath(relativePath) + ": " + error.message());
}

void FileStorageManager::Append(const std::string& relativePath, const std::function<void(std::ostream&)>& callback)
{
    const std::string path = MakeAbsolutePath(relativePath);
    const std::optional<std::string> existing = platform::AtomicFile::Read(path);
    // Read gives nothing for a missing file and for an unreadable one; only the missing one may
    // start empty, or the write below would replace the unreadable file's content with the new
    // text alone.
    if (!existing && Exists(relativePath))
        throw IOException("cannot read " + path);
    // Without ate, writing would start at position 0: adding "X" to "abc" would give "Xbc" instead
    // of "abcX".
    std::ostringstream stream(existing.value_or(""), std::ios::binary | std::ios::ate);
    const auto write = [&] {
        if (!platform::AtomicFile::Write(path, stream.view()))
            throw IOException("cannot write " + path);
    };
    try {
        callback(stream);
    } catch (...) {
        write(); // what the callback wrote before it threw stays, as with a stream closed on the way out
        // Passes on the callback's own exception; if the write above fails, its IOException leaves
        // instead.
        throw;
    }
    write();
}

} // namespace game
