#pragma once

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

} // namespace engine
