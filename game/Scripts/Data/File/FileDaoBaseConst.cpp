#include "Data/File/FileDaoBaseConst.h"

#include "SaveFileCipherSettings.h"
#include "Utility/CryptUtils.h"

namespace game {

const std::string FileDaoBaseConst::AesIV = SaveFileCipherSettings::IV;
const std::string FileDaoBaseConst::AesKey = SaveFileCipherSettings::Key;
std::mutex FileDaoBaseConst::rootLockObject;
std::map<std::string, std::unique_ptr<std::recursive_mutex>> FileDaoBaseConst::lockMapV120;
std::set<std::string> FileDaoBaseConst::unreadableFiles;

std::recursive_mutex& FileDaoBaseConst::LockFor(const std::string& fileName)
{
    std::lock_guard guard(rootLockObject);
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
    static const ByteHook hook = [](std::span<const std::uint8_t> bytes) {
        return CryptUtils::Decrypt(bytes, AesIV, AesKey, 256, 256);
    };
    return hook;
}

void FileDaoBaseConst::MarkUnreadable(const std::string& fileName)
{
    std::lock_guard guard(rootLockObject);
    unreadableFiles.insert(fileName);
}

void FileDaoBaseConst::ClearUnreadable(const std::string& fileName)
{
    std::lock_guard guard(rootLockObject);
    unreadableFiles.erase(fileName);
}

bool FileDaoBaseConst::IsUnreadable(const std::string& fileName)
{
    std::lock_guard guard(rootLockObject);
    return unreadableFiles.contains(fileName);
}

} // namespace game
