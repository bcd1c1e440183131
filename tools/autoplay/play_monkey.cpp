/*
 * Lets a seeded monkey play the game for a number of events, prints a tally, and then judges the
 * save that is left. A run that keeps a journal is audited against it at its end. The audit can
 * also be made by itself, on the save in the desktop data folder and a journal that an earlier run
 * wrote there.
 */
#include <fmt/format.h>

#include "desktop/device_facts.h"
#include "tools/autoplay/modes.h"
#include "tools/autoplay/playthrough.h"
#include "tools/driver/ledger.h"
#include "tools/driver/monkey.h"
#include "tools/driver/soundness.h"

namespace autoplay {
namespace {

/// What the developer scenes log as errors by design: what this edition refuses them, a promoted interstitial
/// asked for before the promotions have come, and the group that the A/B scene was set to.
constexpr std::array kSceneErrors{"Velkor.Services.Monetization.Ads.AdsManagerDidn't initialized correctly",
                                  "Velkor.Services.Monetization.IAP.IAPManagerNot initialized",
                                  "CrossPromo is not ready",
                                  "inter10",
                                  "inter20",
                                  "inter30",
                                  "A",
                                  "B",
                                  "null"};

}  // namespace

void PlayMonkey(const Options& options) {
  // The scene goes into the run's name, so that a failure tells both: scene Shop with seed 7 is
  // reported as Shopseed7.
  Playthrough playthrough(options, fmt::format("{}seed{}", options.scene, options.seed), options.seed,
                          options.keepSave ? desktop::DataFolder("frelto") : std::filesystem::path());
  // The developer scenes are a staff device's alone.
  if (!options.scene.empty()) playthrough.run().host().deviceInfo.installSource = "developer";
  playthrough.Play([&](driver::GameDriver& game) {
    if (!options.scene.empty()) game.AllowErrors(kSceneErrors);
    driver::Monkey monkey(playthrough.run(), game, options.seed, options.scene);
    if (!options.journal.empty()) monkey.KeepJournal(options.journal);
    const driver::Monkey::Tally tally = monkey.Play(options.count);
    const Velkor::JSONObject taps;
    for (const auto& [control, count] : tally.taps) taps.Add(control, count);
    Print(Velkor::JSONObject{{"events", options.count},
                             {"restarts", tally.restarts},
                             {"checks", tally.checks},
                             {"stage", tally.stage},
                             {"taps", taps}});
  });
  // Play has quit the engine by now, so these checks read the save as it was left on disk. When
  // Play throws, neither of them runs.
  driver::CheckStore(playthrough.run().host().dataFolder(), true);
  if (!options.journal.empty()) driver::AuditSave(playthrough.run().host().dataFolder(), options.journal);
}

void AuditSave(const Options& options) {
  const std::filesystem::path folder = desktop::DataFolder("frelto");
  driver::CheckStore(folder, true);
  // Throws before anything is printed, so a printed line means that the save followed from the
  // journal.
  driver::AuditSave(folder, options.journal);
  const driver::Holdings left = driver::Holdings::Read(driver::Holdings::ReadSave(folder));
  const Velkor::JSONObject wallets;
  for (const auto& [currency, amount] : left.wallets) wallets.Add(currency, amount);
  // Counts copies, not products: two products held 1 and 3 times add 4.
  std::int64_t owned = 0;
  for (const auto& [key, product] : left.products) owned += product.count;
  Print(Velkor::JSONObject{
      {"wallets", wallets}, {"owned", owned}, {"chests", static_cast<int>(left.slots.size())}});
}

}  // namespace autoplay
