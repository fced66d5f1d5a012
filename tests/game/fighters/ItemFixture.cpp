/*
 * Prepares a fighter scene in which items can be used and their results observed. SetUp adds the
 * audio system, fills the scene templates and builds one audio player that knows four short
 * effects. Tests then make weapons and listeners with the helpers, and read the outcome through
 * the audio trace and by looking up objects by name. The trace is read through a cursor, so each
 * call of heard() picks up where the previous one stopped.
 */
#include "game/fighters/ItemFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "game/audio/AudioPlayer.h"
#include "game/audio/GlobalAudioPlayer.h"

namespace game_testing {

void ItemFixture::SetUp() {
  FighterFixture::SetUp();
  audio = &engine->AddSystem<eng::AudioSystem>();
  // The lambda reads heldTag through `this` when the template is built, so a test can still change
  // the tag after SetUp.
  held.build = [this](eng::SceneObject& root) {
    root.tag = heldTag;
    root.transform().SetLocalPosition(kHeldOffset);
  };
  remains.build = [](eng::SceneObject&) {};
  sparkle.build = [](eng::SceneObject&) {};
  crate.build = [](eng::SceneObject& root) { root.AddComponent<eng::Rigidbody>(); };
  engine->BeginBuild();
  eng::SceneObject* o = Create("AudioPlayer");
  o->AddComponent<eng::AudioSource>()->outputAudioMixerGroup =
      std::make_shared<eng::AudioMixerGroup>("SFX");
  auto* player = o->AddComponent<game::AudioPlayer>();
  for (const char* name : {"Swing", "Crack", "Clink", "Ding"}) {
    game::AudioItem item;
    item.name = name;
    // 0.2 s worth of mono samples, all at the constant level 0.1.
    auto frames = static_cast<std::size_t>(0.2f * eng::AudioClip::kSampleRate);
    item.clip.push_back(
        std::make_shared<eng::AudioClip>(name, 1, std::vector<float>(frames, 0.1f)));
    player->AudioList.push_back(item);
  }
  engine->EndBuild();
}

void ItemFixture::TearDown() {
  // This pointer is static and would outlive the test's scene, so it is cleared before the base
  // tears the engine down.
  game::GlobalAudioPlayer::audioPlayer = nullptr;
  FighterFixture::TearDown();
}

std::vector<std::string> ItemFixture::heard() {
  std::vector<std::string> out;
  const auto& entries = audio->trace()->entries();
  for (std::size_t i = seen; i < entries.size(); ++i) {
    // Stop events are skipped, but the cursor below still moves past them. Calling heard() and
    // ignoring its result therefore discards what has sounded so far.
    if (entries[i].kind != eng::AudioEventKind::Stop) out.push_back(entries[i].clip);
  }
  seen = entries.size();
  return out;
}

int ItemFixture::CountOf(const std::string& name) {
  int n = 0;
  for (const auto& o : scene().objects()) {
    // An object whose destruction has been requested already counts as gone, even while it is
    // still in the scene's list.
    if (o->isAlive() && !o->destroyRequested() && o->name == name) ++n;
  }
  return n;
}

eng::SceneObject* ItemFixture::Named(const std::string& name) {
  for (const auto& o : scene().objects()) {
    // With several objects of that name, the first in the scene's order is returned.
    if (o->isAlive() && !o->destroyRequested() && o->name == name) return o.get();
  }
  return nullptr;
}

std::shared_ptr<game::Weapon> ItemFixture::MakeWeapon(game::DEGENERATETYPE type, int uses) {
  auto w = std::make_shared<game::Weapon>();
  w->weaponName = "Bat";
  // The weapon points at the fixture's own templates, so it must not be used after the fixture is
  // gone.
  w->playerHandPrefab = &held;
  w->WeaponEndState = &remains;
  w->timesToUse = uses;
  w->degenerateType = type;
  w->damageObject = Record("Punch1", 7, 0.4f);
  w->damageObject->hitSFX = "Clink";
  w->useSound = "Swing";
  w->breakSound = "Crack";
  return w;
}

ItemListener* ItemFixture::Listener(glm::vec3 position) {
  eng::SceneObject* o = Create("Listener");
  o->tag = "Player";
  o->transform().SetPosition(position);
  return o->AddComponent<ItemListener>();
}

}  // namespace game_testing
