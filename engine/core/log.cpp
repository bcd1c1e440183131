/*
 * Messages go through `Write`, which hands a line first to the host and then to the listeners; a
 * caught exception gets there by way of `CurrentException`. The listeners run under `Guarded`, so
 * one that throws leads back into `Write`, and the flag in `MessageStream` is what ends that
 * circle.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "engine/tasks/promise.h"

namespace engine {
namespace {

struct MessageStream {
  Event<const LogLine&> onLine;
  bool streaming = false;
};

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  const LogLine line{level, std::move(text)};
  // Also taken when there is no engine, where `PerEngine` would throw.
  if (!Engine::OnMainThread()) return PrintToStandardError(line);

  CurrentHost().Print(line);
  auto& stream = PerEngine<MessageStream>();
  if (stream.streaming) return;
  stream.streaming = true;
  Guarded("a log listener", [&] { stream.onLine.Invoke(line); });
  stream.streaming = false;
}

void Log::CurrentException(std::string_view where) {
  const auto error = engine::Error::Current();
  // Only the first `AssetError` is logged, since it aborts the run; other exceptions are logged
  // even after that.
  if (Engine::OnMainThread() && error.As<AssetError>()) {
    // The rest of the frame would only stumble over the same thing.
    if (Engine::Current().aborted()) return;
    Engine::Current().Abort();
  }
  Write(LogLevel::Fault, fmt::format("{} (in {})", error.message(), where));
}

Event<const LogLine&>& Log::OnLine() { return PerEngine<MessageStream>().onLine; }

void Log::PrintToStandardError(const LogLine& line) {
  // Indexed by `LogLevel`, so the order must follow the enum.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(line.level)], line.text.c_str());
}

}  // namespace engine
