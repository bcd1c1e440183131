#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "foundation/json/json.h"

namespace {

using Velkor::JSONNode;

constexpr int kMegabyte = 1 << 20;

/// A shop catalogue of about that many bytes: small objects of texts, whole numbers, fractions and lists.
std::string Catalogue(std::int64_t bytes) {
  std::string text = "[";
  for (int i = 0; std::ssize(text) < bytes; ++i) {
    text += fmt::format(
        R"({{"product_id":"skin_{0}","name":"Rooftop \"runner\" n°{0}","price":{1},"weight":{2:.4f},)"
        R"("owned":{3},"date":{4},"tags":["daily","rare"],"icon":{{"url":"https://media.invalid/{0}.png"}}}},)",
        i, i * 37 % 5000, i / 7.0, i % 3 == 0, 1709553600000 + i);
  }
  text.back() = ']';
  return text;
}

/// One object with that many keys.
std::string Wide(std::int64_t keys) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i) text += fmt::format(R"("key_{}":{},)", i * 7919 % keys, i);
  text.back() = '}';
  return text;
}

struct Ours {
  static JSONNode Parse(const std::string& text) { return JSONNode::Parse(text); }
  static std::string Write(const JSONNode& node) { return node.ToString(); }
};

struct Nlohmann {
  static nlohmann::json Parse(const std::string& text) { return nlohmann::json::parse(text); }
  static std::string Write(const nlohmann::json& node) { return node.dump(); }
};

/// Left to itself, the allocator returns freed pages to the system or not depending on what happens to lie
/// above them, and fetching them again can cost more than the work measured. So both libraries keep theirs,
/// and `JsonParseCold` makes both fetch them.
void KeepFreedPages() {
  mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

void Report(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(state.iterations() * std::ssize(text));
  state.SetComplexityN(state.range());
}

/// Freeing the tree is part of it.
template <class Library, auto Document>
void JsonParse(benchmark::State& state) {
  KeepFreedPages();
  const std::string text = Document(state.range());
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Library::Parse(text));
  Report(state, text);
}

template <class Library>
void JsonParseCold(benchmark::State& state) {
  const std::string text = Catalogue(kMegabyte);
  for ([[maybe_unused]] auto iteration : state) {
    malloc_trim(0);
    benchmark::DoNotOptimize(Library::Parse(text));
  }
}

template <class Library, auto Document>
void JsonWrite(benchmark::State& state) {
  KeepFreedPages();
  const std::string text = Document(state.range());
  const auto tree = Library::Parse(text);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Library::Write(tree));
  Report(state, text);
}

// Each size is four times the one before, which shows whether the time is linear.
void Bytes(benchmark::internal::Benchmark* run) {
  run->Arg(kMegabyte / 16)
      ->Arg(kMegabyte / 4)
      ->Arg(kMegabyte)
      ->Unit(benchmark::kMillisecond)
      ->Complexity(benchmark::oN);
}
void Keys(benchmark::internal::Benchmark* run) {
  run->Arg(6'250)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK(JsonParse<Ours, Catalogue>)->Apply(Bytes);
BENCHMARK(JsonParse<Nlohmann, Catalogue>)->Apply(Bytes);
BENCHMARK(JsonParseCold<Ours>)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonParseCold<Nlohmann>)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonWrite<Ours, Catalogue>)->Apply(Bytes);
BENCHMARK(JsonWrite<Nlohmann, Catalogue>)->Apply(Bytes);
BENCHMARK(JsonParse<Ours, Wide>)->Apply(Keys);
BENCHMARK(JsonParse<Nlohmann, Wide>)->Apply(Keys);
BENCHMARK(JsonWrite<Ours, Wide>)->Apply(Keys);
BENCHMARK(JsonWrite<Nlohmann, Wide>)->Apply(Keys);

}  // namespace
