#include "Framework/Storage/File/StorageLog.h"

#include "PlatformLog.h"

namespace game {

void StorageLog::Info(const std::string& message) { (void)message; }

void StorageLog::Error(const std::string& message) { platform::PlatformLog::Error("SaveFile", message); }

} // namespace game
