/*
 * Turns command-line words into an Options value, or throws std::invalid_argument with a message
 * on what is wrong. Parse walks the arguments once, taking an option's value from the word after
 * it, and checks the combination only at the end, so that check doesn't depend on the order of the
 * options.
 */
#include "tools/autoplay/options.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "tools/autoplay/modes.h"

namespace autoplay {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view reason) {
  throw std::invalid_argument(fmt::format("\"{}\" {}", text, reason));
}

template <class Number>
Number ReadCount(std::string_view text) {
  const auto number = engine::ParseExactly<Number>(text);
  // Looking at the text itself refuses "-0" as well as "-3".
  if (!number || text.starts_with('-')) Refuse(text, "is not a whole number from 0 up");
  return *number;
}

void ReadStages(std::string_view text, Options& options) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) Refuse(text, "is not a range such as 0..59");
  // "3..7" has its dots at 1, so the parts are "3" and "7"; "4..4" is a range of one stage.
  options.firstStage = ReadCount<int>(text.substr(0, dots));
  options.lastStage = ReadCount<int>(text.substr(dots + 2));
  if (options.lastStage < options.firstStage) Refuse(text, "ends before it begins");
}

driver::Pilot ReadPilot(std::string_view text) {
  if (text != "steer" && text != "idle") Refuse(text, "is no pilot");
  return text == "steer" ? driver::Pilot::Steer : driver::Pilot::Idle;
}

}  // namespace

Options Options::Parse(std::span<char*> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view name = *next++;
    // Takes the next word whatever it looks like: in "--scene --draw" the scene is "--draw".
    const auto value = [&]() -> std::string_view {
      if (next == arguments.end()) Refuse(name, "needs a value");
      return *next++;
    };

    if (name == "--career" || name == "--monkey") {
      // A later mode option replaces an earlier one.
      options.mode = name == "--career" ? PlayCareer : PlayMonkey;
      options.count = ReadCount<int>(value());
    } else if (name == "--stages") {
      options.mode = PlayStages;
      ReadStages(value(), options);
    } else if (name == "--daily") {
      options.mode = PlayDaily;
      options.day = ReadCount<int>(value());
    } else if (name == "--pilot") {
      options.pilot = ReadPilot(value());
    } else if (name == "--scene") {
      options.scene = value();
    } else if (name == "--keep-save") {
      options.keepSave = true;
    } else if (name == "--journal") {
      options.journal = value();
    } else if (name == "--audit") {
      options.mode = AuditSave;
      options.journal = value();
    } else if (name == "--zone") {
      options.timeZone = value();
    } else if (name == "--draw") {
      options.draw = true;
    } else if (name == "--on-failure") {
      options.failurePicture = value();
    } else if (name == "--seed") {
      options.seed = ReadCount<std::uint64_t>(value());
    } else if (name == "--frames") {
      options.frames = value();
    } else {
      Refuse(name, "is no option");
    }
  }
  // main calls `mode` without a check, so a null one has to be stopped here.
  if (!options.mode) throw std::invalid_argument("Nothing to play");
  // --audit fills `journal` itself, hence its exception; --scene and --keep-save are still refused
  // with it.
  if ((!options.scene.empty() || options.keepSave ||
       (!options.journal.empty() && options.mode != AuditSave)) &&
      options.mode != PlayMonkey)
    throw std::invalid_argument("--scene, --keep-save and --journal are for the monkey");
  return options;
}

}  // namespace autoplay
