#include "PlatformLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace platform {
namespace {

std::atomic<bool> infoEnabled{true};

void Write(std::string_view service, std::string_view message) {
  static std::mutex lock;
  const std::string line = "[" + std::string(service) + "] " + std::string(message) + "\n";
  std::lock_guard guard(lock);
  std::fputs(line.c_str(), stderr);
}

}  // namespace

void PlatformLog::Error(std::string_view service, std::string_view message) {
  Write(service, message);
}

void PlatformLog::Info(std::string_view service, std::string_view message) {
  if (infoEnabled) {
    Write(service, message);
  }
}

void PlatformLog::SetInfoEnabled(bool enabled) {
  infoEnabled = enabled;
}

bool PlatformLog::InfoEnabled() {
  return infoEnabled;
}

}  // namespace platform
