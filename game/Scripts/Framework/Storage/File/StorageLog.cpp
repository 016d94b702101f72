#include "Framework/Storage/File/StorageLog.h"

#include "Log/Debug.h"

namespace game {

void StorageLog::Info(const std::string& message) { engine::Debug::Log(message); }

void StorageLog::Error(const std::string& message) { engine::Debug::LogError(message); }

} // namespace game
