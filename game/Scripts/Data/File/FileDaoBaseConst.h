#pragma once
// What every data-access object shares: the folder names, the cipher's key and IV texts, the
// per-file locks and the two byte hooks that encipher and decipher a save file.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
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

    // Files a load found present but unreadable; the next save keeps such a file aside first.
    static void MarkUnreadable(const std::string& fileName);
    static void ClearUnreadable(const std::string& fileName);
    static bool IsUnreadable(const std::string& fileName);

protected:
    FileDaoBaseConst() = default;
    ~FileDaoBaseConst() = default;

private:
    static std::mutex rootLockObject;
    static std::map<std::string, std::unique_ptr<std::recursive_mutex>> lockMapV120;
    static std::set<std::string> unreadableFiles;
};

} // namespace game
