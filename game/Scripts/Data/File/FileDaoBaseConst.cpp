/*
 * Keeps the state shared by the data-access objects of the process: one lock per file name and the
 * last known state of each file. One root mutex guards both maps and is held only for the lookup
 * or update itself.
 */
#include "Data/File/FileDaoBaseConst.h"

#include "SaveFileCipherSettings.h"
#include "Utility/CryptUtils.h"

namespace game {

const std::string FileDaoBaseConst::AesIV = SaveFileCipherSettings::IV;
const std::string FileDaoBaseConst::AesKey = SaveFileCipherSettings::Key;
std::mutex FileDaoBaseConst::rootLockObject;
std::map<std::string, std::unique_ptr<std::recursive_mutex>> FileDaoBaseConst::lockMapV120;
std::map<std::string, std::pair<FileDaoBaseConst::FileState, std::string>> FileDaoBaseConst::fileStates;

std::recursive_mutex& FileDaoBaseConst::LockFor(const std::string& fileName)
{
    // Released on return, before the caller locks the file's mutex, so the root lock is not held
    // while waiting for a file.
    std::lock_guard guard(rootLockObject);
    // The lookup inserts an empty pointer for a new name, filled just below. Entries are not
    // erased, so the returned reference stays valid.
    auto& entry = lockMapV120[fileName];
    if (!entry)
        entry = std::make_unique<std::recursive_mutex>();
    return *entry;
}

const FileDaoBaseConst::ByteHook& FileDaoBaseConst::SaveHook()
{
    static const ByteHook hook = [](std::span<const std::uint8_t> bytes) {
        return CryptUtils::Encrypt(bytes, AesIV, AesKey, 256, 256);
    };
    return hook;
}

const FileDaoBaseConst::ByteHook& FileDaoBaseConst::LoadHook()
{
    // The arguments must match those in SaveHook, or files already saved cannot be deciphered.
    static const ByteHook hook = [](std::span<const std::uint8_t> bytes) {
        return CryptUtils::Decrypt(bytes, AesIV, AesKey, 256, 256);
    };
    return hook;
}

void FileDaoBaseConst::SetFileState(const std::string& fileName, FileState state, const std::string& stamp)
{
    std::lock_guard guard(rootLockObject);
    fileStates[fileName] = {state, stamp};
}

FileDaoBaseConst::FileState FileDaoBaseConst::GetFileState(const std::string& fileName, const std::string& stamp)
{
    std::lock_guard guard(rootLockObject);
    const auto found = fileStates.find(fileName);
    // With Readable stored under stamp "a", asking with "b" gives Unknown, as does a name not yet
    // stored.
    return found == fileStates.end() || found->second.second != stamp ? FileState::Unknown : found->second.first;
}

} // namespace game
