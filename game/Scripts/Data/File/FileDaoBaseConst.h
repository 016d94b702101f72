#pragma once
// What every data-access object shares: the folder names, the cipher's key and IV texts, the
// per-file locks and the two byte hooks that encipher and decipher a save file.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace game {

class FileDaoBaseConst {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteHook = std::function<Bytes(std::span<const std::uint8_t>)>;

    static inline const std::string DefaultRootDirectory = "FDB";
    static inline const std::string DefaultRootDirectoryV120 = "V120";
    static inline const std::string DefaultRootDirectoryV120A = "V120A";
    static const std::string AesIV;
    static const std::string AesKey;

    // The lock of one file name, created on first request and kept for the life of the process.
    static std::recursive_mutex& LockFor(const std::string& fileName);
    static const ByteHook& SaveHook();
    static const ByteHook& LoadHook();

    // What this process knows of a file on disk: read or written well, found unreadable, or not yet
    // seen. A save over a file that is unreadable, or not yet seen and then found unreadable, keeps
    // that file aside first. The state holds for the file as stamped (FileStorageManager::Stamp); a
    // file changed since then is not yet seen.
    enum class FileState { Unknown, Readable, Unreadable };
    static void SetFileState(const std::string& fileName, FileState state, const std::string& stamp);
    static FileState GetFileState(const std::string& fileName, const std::string& stamp);

protected:
    FileDaoBaseConst() = default;
    ~FileDaoBaseConst() = default;

private:
    static std::mutex rootLockObject;
    static std::map<std::string, std::unique_ptr<std::recursive_mutex>> lockMapV120;
    static std::map<std::string, std::pair<FileState, std::string>> fileStates;
};

} // namespace game
