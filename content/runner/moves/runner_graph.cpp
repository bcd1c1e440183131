/*
 * Builds the one animator graph that the figures share, for the race and the shop alike.
 * RunnerGraph makes it once under a cache key: race states first, then the links that name those
 * states, then the shop's states, one of whose links leads back to "Idle". A second layer lies
 * over all of these and stirs tails, capes, ears and wings by the same "Move" value that blends
 * the running clips. States, flags and triggers are joined by their names alone, so a name changed
 * here must change wherever it is set.
 */
#include "content/runner/figure/skeleton.h"
#include "content/runner/moves/moves.h"
#include "engine/core/resources.h"

namespace content {
namespace {

using engine::AnimatorGraph;
using engine::AnimatorId;
using engine::Clip;
using engine::IfFalse;
using engine::IfTrue;
using engine::Vec3;

// What the race sets "Move" to at each of its three paces.
constexpr float kJog = .35f, kRun = .67f, kSprint = 1;

void AddRaceStates(AnimatorGraph& graph) {
  graph.State(moves::Idle())
      .Blend(
          "Run", "Move",
          {{kJog, moves::Run("Jog", 0)}, {kRun, moves::Run("Run", .5f)}, {kSprint, moves::Run("Sprint", 1)}},
          .2f)
      .Pick("Jump", "Jump Float", moves::Jumps())
      .Blend("Fall", "Falling Float", {{-1, moves::Fall()}, {0, moves::Soar()}}, .12f)
      .State(moves::Land())
      .Pick("Vault", "Jump Over Float", moves::Vaults())
      .State(moves::WallRun(kLeftSide))
      .State(moves::WallRun(kRightSide))
      .State(moves::Climb())
      .State(moves::PullUp())
      .State(moves::ZipLine())
      .Triggered(moves::Victory(), .08f)
      .Triggered(moves::Defeat(), .08f);
}

/// The race leaves some flags on when another move takes over: "On Air" through a wall-run or a ride, and a
/// wall-run's through a climb. So the order here is that of precedence, and only the finish leads from
/// anywhere.
void LinkRaceStates(AnimatorGraph& graph) {
  const std::vector<AnimatorId> free = {"Run", "Jump", "Fall", "Land", "Vault"};
  // Takes its list by value and adds the five free states to that copy. freeOr({"Pull Up"}) thus
  // gives six sources and leaves `free` as it was.
  const auto freeOr = [&](std::vector<AnimatorId> others) {
    others.insert(others.end(), free.begin(), free.end());
    return others;
  };
  graph.Link({freeOr({"Pull Up"}), "Zipline", {IfTrue("Zipline")}, 0, .08f})
      .Link({{"Zipline"}, "Jump", {IfFalse("Zipline")}, 0, .2f})
      .Link({freeOr({"Wall Run L", "Wall Run R", "Pull Up"}), "Climb", {IfTrue("Climb")}, 0, .08f})
      .Link({{"Climb"}, "Pull Up", {IfFalse("Climb")}, 0, .08f})
      .Link({freeOr({"Pull Up"}), "Vault", {engine::OnTrigger("Jump Over")}, 0, .08f});
  // Each name serves twice, as the state and as the flag that holds it. When the flag drops in
  // mid-air both ways out hold, so the one to "Jump", which also asks for "On Air", has to stand
  // before the one to "Run".
  for (AnimatorId wall : {"Wall Run L", "Wall Run R"}) {
    graph.Link({free, wall, {IfTrue(wall)}, 0, .12f})
        .Link({{wall}, "Jump", {IfFalse(wall), IfTrue("On Air")}, 0, .12f})
        .Link({{wall}, "Run", {IfFalse(wall)}, 0, .15f});
  }
  graph.Link({{"Run", "Land", "Pull Up"}, "Jump", {IfTrue("On Air")}, 0, .07f})
      .Link({{"Vault"}, "Fall", {IfTrue("On Air")}, .65f, .2f})
      // A ride's end sets "On Air" a frame late.
      .Link({{"Jump"}, "Land", {IfFalse("On Air")}, .1f, .08f})
      .Link({{"Fall"}, "Land", {IfFalse("On Air")}, 0, .05f})
      .Then("Jump", "Fall", .25f)
      .Link({{"Land", "Vault", "Pull Up"}, "Run", {}, .9f, .08f})
      .Link({{"Idle"}, "Run", {engine::IfAbove("Move", kJog / 2)}, 0, .12f})
      .Link({{"Run"}, "Idle", {engine::IfBelow("Move", kJog / 2)}, 0, .2f});
}

void AddShopStates(AnimatorGraph& graph) {
  constexpr float kFade = .25f;
  graph.Triggered(moves::Waiting("Locked"), kFade)
      .Link({.to = "Idle", .when = {engine::OnTrigger("Unlocked")}, .fade = kFade})
      .Triggered(moves::Cheer("Unlocking"), .1f)
      .Then("Unlocking", "Idle", kFade)
      .Triggered(moves::Wave("Selected"), kFade)
      .Triggered(moves::Wave("PreviewSkin"), kFade)
      .Triggered(moves::Twirl("PreviewTrail"), kFade)
      .Triggered(moves::ShowBack("PreviewTag"), kFade);
}

/// Tails wag, cloth ripples, ears bob and wings beat, by `strength` from 0 to 1.
Clip Flutter(std::string name, float seconds, float strength) {
  Clip clip(std::move(name));
  // The beats are whole numbers, so the wave ends where it began and the loop has no jump. The
  // delay is a share of a beat: the tail's end, at .2 of its one beat, trails the tail by .48
  // seconds in a clip of 2.4.
  const auto swing = [&](Joint joint, Vec3 middle, Vec3 reach, int beats, float delay) {
    constexpr int kKeys = 12;
    engine::Keyframes keys;
    // Thirteen keys, as both ends get one. At three beats that leaves four keys to a beat, just
    // enough to meet its top and bottom when the delay is 0.
    for (int key = 0; key <= kKeys; ++key) {
      const float part = static_cast<float>(key) / kKeys;
      const float wave = std::sin(2 * engine::kPi * (part * static_cast<float>(beats) - delay));
      // Strength scales the middle too, so a weak wind also lets things hang lower: the cape's
      // lift of 22 degrees is 7.7 at .35.
      keys.push_back({seconds * part, (middle + reach * wave) * strength, engine::Ease::Spline});
    }
    clip.Turn(PathOf(joint), std::move(keys));
  };
  swing(Joint::Tail, {}, {0, 20, 0}, 1, 0);
  swing(Joint::TailEnd, {}, {6, 28, 0}, 1, .2f);
  swing(Joint::CapeEnd, {22, 0, 0}, {16, 0, 7}, 3, 0);
  swing(Joint::RibbonEnd, {}, {24, 26, 0}, 3, .3f);
  swing(Joint::Ears, {-18, 0, 0}, {11, 0, 0}, 2, .1f);
  // The resting turn and the beat are both multiplied by the side, which makes the wings mirror
  // each other.
  for (float side : kSides)
    swing(OnSide(Joint::LeftWing, side), {0, 14 * side, 0}, Vec3(0, 20, 8) * side, 2, 0);
  clip.Looping();
  return clip;
}

}  // namespace

engine::SharedAnimatorGraph RunnerGraph() {
  return engine::Resources::Cached("Runner/Graph", [] {
    auto graph = std::make_shared<AnimatorGraph>();
    AddRaceStates(*graph);
    LinkRaceStates(*graph);
    AddShopStates(*graph);
    // A layer of its own keeps the flutter going through jumps and climbs. There is no clip for
    // kRun: at .67 the blend lies about halfway between "Wind" and "Gale".
    graph->NewLayer().Blend("Flutter", "Move",
                            {{0, Flutter("Breeze", 2.4f, .35f)},
                             {kJog, Flutter("Wind", .52f, .85f)},
                             {kSprint, Flutter("Gale", .38f, 1)}},
                            .15f);
    return graph;
  });
}

}  // namespace content
