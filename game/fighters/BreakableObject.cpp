/*
 * Answers a blow to a prop in a fixed order: sound, broken form, item roll, removal. Each step is
 * skipped when its field is unset. Without destroyOnHit the prop stays, and a further hit runs the
 * same steps again.
 */
#include "game/fighters/BreakableObject.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Rotation.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/GlobalAudioPlayer.h"

namespace game {

namespace {

constexpr float kItemPopSpeed = 8.0f;

const glm::quat kNoTurn(1.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

void BreakableObject::Start() {
  gameObject()->layer = eng::LayerMask::NameToLayer("DestroyableObject");
}

void BreakableObject::Hit(DamageObject& DO) {
  if (!hitSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(hitSFX, transform().position());
  LeaveBrokenProp(DO);
  SpawnItem();
  if (destroyOnHit) eng::Destroy(gameObject());
}

void BreakableObject::LeaveBrokenProp(const DamageObject& DO) {
  if (!destroyedGO) return;
  glm::vec3 here = transform().position();
  eng::SceneObject* broken = eng::Instantiate(destroyedGO, here, kNoTurn);
  // Without an inflictor there is no side to turn to, so the broken form keeps the unturned
  // rotation it was created with.
  if (!broken || !orientToImpactDir || !DO.inflictor) return;
  // Turned by the side the blow came from.
  float s = DO.inflictor->transform().position().x >= here.x ? 1.0f : -1.0f;
  broken->transform().SetRotation(eng::Rotation::LookRotation(glm::vec3(0.0f, 0.0f, s)));
}

void BreakableObject::SpawnItem() {
  if (!spawnItem) return;
  int r = eng::Random::Range(0, 100);
  // The comparison is strict: at a chance of 30, a roll of 29 drops the item and a roll of 30 does
  // not.
  if (!(spawnChance > static_cast<float>(r))) return;
  eng::SceneObject* item = eng::Instantiate(spawnItem, transform().position(), kNoTurn);
  auto* body = item ? item->GetComponent<eng::Rigidbody>() : nullptr;
  if (body) body->SetVelocity(glm::vec3(0.0f, kItemPopSpeed, 0.0f));
}

}  // namespace game
