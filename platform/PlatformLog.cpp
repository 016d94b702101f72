#include "PlatformLog.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace platform {

void PlatformLog(std::string_view service, std::string_view message) {
  static std::mutex lock;
  const std::string line = std::string(service) + ": " + std::string(message) + "\n";
  std::lock_guard guard(lock);
  std::fputs(line.c_str(), stderr);
}

}  // namespace platform
