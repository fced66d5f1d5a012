/*
 * Turns script words into calls on a single bot and drives it through a frame hook that shares the
 * verb's name. Start installs a hook that ticks the bot; Stop puts a releasing hook in its place,
 * because letting go needs the host that a hook receives. Act relies on Check having accepted the
 * words.
 */
#include "game/bot/Autoplay.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/FrameHooks.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/ScriptCommandTable.h"
#include "engine/platform/ScriptRunner.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/BotRoute.h"
#include "game/content/ScriptVerbChecks.h"

namespace game {

namespace {

constexpr const char* kVerb = "autoplay";

std::unique_ptr<AutoplayBot>& Held() {
  static std::unique_ptr<AutoplayBot> bot;
  return bot;
}

std::vector<std::string> Rest(const std::vector<std::string>& args) {
  // Drops the subcommand, so "route A B" passes on A and B; args must not be empty.
  return {args.begin() + 1, args.end()};
}

void Act(const eng::ScriptCommand& command, eng::ScriptRunner&) {
  const std::vector<std::string>& args = command.args;
  const std::string& what = args[0];
  if (what == "on") {
    // The seed is dereferenced untested because Check has already accepted the word.
    Autoplay::Start(args.size() > 1 ? *ScriptVerbChecks::Seed(args[1]) : Autoplay::defaultSeed());
  } else if (what == "off") {
    Autoplay::Stop();
  } else if (what == "route") {
    Autoplay::Bot().route().Add(Rest(args));
  } else if (what == "standing") {
    Autoplay::Bot().route().AddStanding(Rest(args));
  } else if (what == "roam") {
    Autoplay::Bot().route().SetRoaming(args[1] == "on");
  } else if (what == "fight") {
    Autoplay::Bot().SetFighting(args[1] == "on");
  }
}

}  // namespace

std::string Autoplay::Check(const std::vector<std::string>& args) {
  return ScriptVerbChecks::Autoplay(args);
}

void Autoplay::Register() {
  eng::ScriptCommandTable::Game().Register(kVerb, Check, Act);
}

void Autoplay::Unregister() {
  eng::ScriptCommandTable::Game().Unregister(kVerb);
  // Removed before the bot is reset, since the hook uses the bot without a null test.
  eng::FrameHooks::Remove(kVerb);
  Held().reset();
}

void Autoplay::Start(std::uint64_t seed) {
  std::unique_ptr<AutoplayBot>& bot = Held();
  // A bot already made by Bot() is kept, along with what was set on it, and only reseeded.
  if (!bot) bot = std::make_unique<AutoplayBot>(seed);
  bot->Reseed(seed);
  eng::Log::Info(fmt::format("autoplay on (seed {})", seed));
  eng::FrameHooks::Set(kVerb, [](eng::GameHost& host) { Held()->Tick(host); });
}

// The hands leave the controls between frames, then the bot is gone.
void Autoplay::Stop() {
  // No hook means the bot is not being ticked, so it is dropped at once.
  if (!eng::FrameHooks::Has(kVerb)) {
    Held().reset();
    return;
  }
  eng::FrameHooks::Set(kVerb, [](eng::GameHost& host) {
    // LetGo needs the bot, so it runs before the reset.
    Held()->LetGo(host);
    Held().reset();
    eng::FrameHooks::Remove(kVerb);
  });
  eng::Log::Info("autoplay off");
}

AutoplayBot& Autoplay::Bot() {
  std::unique_ptr<AutoplayBot>& bot = Held();
  if (!bot) bot = std::make_unique<AutoplayBot>(defaultSeed_);
  return *bot;
}

}  // namespace game
