/*
 * Moves one record between a file and memory. Load answers from the cache when it can and
 * otherwise reads the file, mends the record and caches it; Save writes the file first and the
 * cache second. Both hold the file's lock throughout. Each disk access leaves a remembered state
 * with the file's stamp, and Save uses that to decide whether the file it is about to replace must
 * first be moved aside.
 */
#pragma once
// The data-access base of one save file holding one record of type T (held by shared_ptr): the
// path "V120A/<file name>", the file's lock, the scene-lifetime cache of the loaded record, and
// save, load and delete through the file storage manager with the cipher hooks.
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "Data/File/FileDaoBaseConst.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/Option.h"
#include "Framework/Storage/File/FileStorageManager.h"
#include "Framework/Storage/File/IOException.h"
#include "Log/Debug.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/SceneMemoryStorageManager.h"

namespace game {

// The file name identifies the lock, the cache entry and the remembered state, so two subclasses
// with the same name would share all three and must not hold different record types.
template <class T>
class FileDaoBase : public FileDaoBaseConst {
public:
    using Record = std::shared_ptr<T>;

    virtual ~FileDaoBase() = default;

    virtual std::string RootDirectory() const { return DefaultRootDirectory; }
    virtual std::string RootDirectoryV2() const { return DefaultRootDirectory; }
    // The folder that goes into RelativeFilePath; overriding it moves the file, and records saved
    // under the old folder are no longer found.
    virtual std::string RootDirectoryV120() const { return DefaultRootDirectoryV120A; }
    virtual bool IgnoreCloudBackup() const { return false; }
    // Asked at both save and load, so the answer has to stay the same for files already written.
    virtual bool Crypt() const { return false; }
    virtual std::string FileName() const = 0;

    // Writes the record (an IOException reaches the caller, the cache then unchanged) and caches it.
    virtual void Save(Record data);
    // The cached record, else the file's; None when the file is missing or unreadable.
    virtual Option<Record> Load();
    // Load, or throws error (an InvalidOperationException "data not found: <file>" without one).
    virtual Record LoadOrException(std::exception_ptr error = nullptr);
    virtual void Delete();
    virtual bool Exists();

    virtual void SaveToCache(Record data);
    virtual Option<Record> LoadFromCache();
    virtual void DeleteFromCache();
    virtual bool ExistsInCache();

    // The mutex is recursive, so code that holds it to make a load and a save one step can still
    // call Load, Save and Delete, which lock it again.
    std::recursive_mutex& MyLockObject() const { return LockFor(FileName()); }
    Key CacheKey() const
    {
        // Widens byte by byte, which keeps ASCII names intact; file names should therefore stay
        // ASCII.
        const std::string name = FileName();
        return Keys::Dao::Named(std::u16string(name.begin(), name.end()));
    }
    std::string RelativeFilePath() const { return RootDirectoryV120() + "/" + FileName(); }

protected:
    // Called with a record just read from the file, before it is cached (drops what cannot be used).
    virtual void MendLoaded(T& /*record*/) {}

private:
    static FileStorageManager& Storage() { return FileStorageManager::Instance(); }
    // An empty hook means the bytes are read as they are.
    ByteHook LoadHookIfCrypt() const { return Crypt() ? LoadHook() : ByteHook(); }
    // Takes the stamp at the moment of the call, so it must follow the write, read or delete it
    // describes.
    void RememberState(FileState state) { SetFileState(FileName(), state, Storage().Stamp(RelativeFilePath())); }
    bool IsUnreadableOnDisk();
    void KeepUnreadableFileAside();
};

template <class T>
void FileDaoBase<T>::Save(Record data)
{
    std::lock_guard guard(MyLockObject());
    const std::string path = RelativeFilePath();
    engine::Debug::Log("@@@ FileDaoBase の ファイル保存:" + path);
    // The folder has to exist before the write; on a first save it is created here.
    if (!Storage().ExistsDirectory(RootDirectoryV120())) {
        engine::Debug::Log(
            "@@@ FileDaoBase の ファイル保存 RootDirectory:" + RootDirectoryV120() + "が存在しないので作成");
        Storage().CreateDirectory(RootDirectoryV120(), false);
    }
    // A missing file skips the read test. An unreadable one is moved away before the write, so its
    // bytes are not lost.
    if (Exists() && IsUnreadableOnDisk())
        KeepUnreadableFileAside();
    Storage().Save(path, data, Crypt() ? SaveHook() : ByteHook());
    // Reached only if the write did not throw. The new stamp lets the next save skip reading the
    // file again.
    RememberState(FileState::Readable);
    SaveToCache(std::move(data));
}

// A file this process has not read or written yet is read once before it is replaced.
template <class T>
bool FileDaoBase<T>::IsUnreadableOnDisk()
{
    // A remembered state counts only while the stamp still matches; otherwise it comes back as
    // Unknown and the file is read below.
    FileState state = GetFileState(FileName(), Storage().Stamp(RelativeFilePath()));
    if (state == FileState::Unknown) {
        try {
            const Option<Record> found = Storage().template LoadInObject<Record>(RelativeFilePath(), LoadHookIfCrypt());
            // A defined option holding a null pointer is no record either, so it counts as
            // unreadable.
            state = found.IsDefined() && found.Get() ? FileState::Readable : FileState::Unreadable;
        } catch (const std::exception& error) {
            engine::Debug::LogError("@@@ FileDaoBase unreadable file before a save: " + std::string(error.what()));
            state = FileState::Unreadable;
        }
        RememberState(state);
    }
    return state == FileState::Unreadable;
}

// If the file cannot be moved, the exception ends Save before its write, and both the old file and
// the cache stay as they were.
template <class T>
void FileDaoBase<T>::KeepUnreadableFileAside()
{
    const std::string path = RelativeFilePath();
    const std::optional<std::string> aside = Storage().MoveAside(path, ".bad");
    if (!aside)
        throw IOException("cannot keep the unreadable " + path + " aside; it is not overwritten");
    engine::Debug::LogError("@@@ FileDaoBase unreadable file kept as " + *aside);
}

template <class T>
Option<typename FileDaoBase<T>::Record> FileDaoBase<T>::Load()
{
    std::lock_guard guard(MyLockObject());
    // A cached record wins over the file, even if the file has changed on disk since.
    if (ExistsInCache())
        return LoadFromCache();
    const std::string path = RelativeFilePath();
    engine::Debug::Log("@@@ FileDaoBase の ファイルロード:" + path);
    // Noted before the read to tell two empty results apart: a missing file gives a plain None,
    // while a present file without a record is treated as an error.
    const bool exists = Exists();
    try {
        Option<Record> loaded = Storage().template LoadInObject<Record>(path, LoadHookIfCrypt());
        if (loaded.IsDefined() && loaded.Get()) {
            RememberState(FileState::Readable);
            // Mended before caching, so later loads from the cache get the mended record.
            MendLoaded(*loaded.Get());
            SaveToCache(loaded.Get());
            return loaded;
        }
        if (exists)
            throw MessagePackFormatError("the file holds no record");
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("load exception message: ") + error.what());
        engine::Debug::LogError("load exception trace: " + path);
        // The error ends here and the caller sees None. The remembered state makes the next Save
        // move the file aside without reading it again, as long as its stamp is unchanged.
        RememberState(FileState::Unreadable);
    }
    return None<Record>();
}

template <class T>
typename FileDaoBase<T>::Record FileDaoBase<T>::LoadOrException(std::exception_ptr error)
{
    Option<Record> loaded = Load();
    if (loaded.IsDefined())
        return loaded.Get();
    // The caller's own exception takes precedence over the general one.
    if (error)
        std::rethrow_exception(error);
    throw InvalidOperationException("data not found: " + FileName());
}

// The cache goes first, so if the disk delete throws, the next Load reads the file again. Unknown
// makes Save test any file that later appears under this name.
template <class T>
void FileDaoBase<T>::Delete()
{
    std::lock_guard guard(MyLockObject());
    DeleteFromCache();
    Storage().Delete(RelativeFilePath());
    RememberState(FileState::Unknown);
}

// Changes memory only and takes no lock; Load will return this record, but the file does not have
// it until Save.
template <class T>
void FileDaoBase<T>::SaveToCache(Record data)
{
    SceneMemoryStorageManager::Instance().Save(CacheKey(), std::move(data));
}

template <class T>
Option<typename FileDaoBase<T>::Record> FileDaoBase<T>::LoadFromCache()
{
    return SceneMemoryStorageManager::Instance().template Load<Record>(CacheKey());
}

template <class T>
void FileDaoBase<T>::DeleteFromCache()
{
    SceneMemoryStorageManager::Instance().Delete(CacheKey());
}

template <class T>
bool FileDaoBase<T>::ExistsInCache()
{
    return SceneMemoryStorageManager::Instance().Exists(CacheKey());
}

// Looks at the disk alone: after SaveToCache without Save this can be false while Load still
// returns a record.
template <class T>
bool FileDaoBase<T>::Exists()
{
    const bool result = Storage().Exists(RelativeFilePath());
    engine::Debug::Log(
        "@@@ FileDaoBase ファイルの存在チェック:" + RelativeFilePath() + " Result:" + (result ? "True" : "False"));
    return result;
}

} // namespace game
