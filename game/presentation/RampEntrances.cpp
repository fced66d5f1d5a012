#include "game/presentation/RampEntrances.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace game {

void RampEntrances::Start() {
  if (!crowd) crowd = eng::FindObjectOfType<LivingCrowd>();
  int waves = 0;
  for (const Entrant& e : entrants) waves = std::max(waves, e.wave + 1);
  sent_.assign(static_cast<std::size_t>(waves), false);
  if (!sent_.empty()) sent_[0] = true;  // the first wave walks on the sequencer's word
}

void RampEntrances::Follow(EnemyWaveSystem& sequencer) {
  // The callback holds a Ref and tests it, so a word that comes after this component is gone does
  // nothing.
  eng::Ref<RampEntrances> self(this);
  sequencer.arrivalDue = [self](eng::SceneObject* next, float inSeconds) {
    if (self) self->ArrivalDue(next, inSeconds);
  };
}

void RampEntrances::ArrivalDue(eng::SceneObject* next, float inSeconds) {
  for (Entrant& e : entrants) {
    if (e.unit.get() != next || e.out || e.entered || !e.walk) continue;
    const float length = EntranceWalk::Length(e.walk->path);
    const float time = std::max(inSeconds - data.lead, 0.1f);
    const float walking = length / data.pace;
    // With a path of 12, a pace of 1.5, a lead of 2 and a call in 8 seconds, 6 seconds are left
    // but the walk needs 8: it starts at once at 12 / 6 = 2, or at `rushPace` if that is lower.
    // The floor of 0.1 above keeps the division sound when the call is nearer than the lead.
    e.pace = std::min(data.rushPace, std::max(data.pace, length / time));
    e.stepOutAt = eng::Time::time + std::max(0.0f, time - walking);
    e.callAt = eng::Time::time + inSeconds;
  }
}

bool RampEntrances::NextCall(glm::vec3& standIn, float& secondsLeft) const {
  bool found = false;
  for (const Entrant& e : entrants) {
    if (!e.out || e.entered || e.callAt < 0.0 || !e.walk || !e.walk->gameObject()->activeSelf()) {
      continue;
    }
    const float left = static_cast<float>(e.callAt - eng::Time::time);
    // `found` is tested first because `secondsLeft` means nothing until a match has written it. On
    // a tie the earlier entrant stays.
    if (found && left >= secondsLeft) continue;
    standIn = e.walk->transform().position();
    secondsLeft = left;
    found = true;
  }
  return found;
}

void RampEntrances::Update() {
  NoteEntries();
  SendOutWaves();
  const double now = eng::Time::time;
  for (Entrant& e : entrants) {
    if (!e.out && !e.entered && e.stepOutAt >= 0.0 && now >= e.stepOutAt) StepOut(e);
  }
}

// Called in, or gone: either way its walk is over.
void RampEntrances::NoteEntries() {
  for (Entrant& e : entrants) {
    if (!e.entered && (!e.unit || e.unit->activeSelf())) e.entered = true;
  }
}

bool RampEntrances::WaveOut(int wave) const {
  // A wave number nobody has counts as out, so a gap in the numbering does not hold up the waves
  // behind it.
  return std::all_of(entrants.begin(), entrants.end(),
                     [wave](const Entrant& e) { return e.wave != wave || e.out || e.entered; });
}

void RampEntrances::SendOutWaves() {
  for (std::size_t w = 1; w < sent_.size(); ++w) {
    if (sent_[w] || !WaveOut(static_cast<int>(w) - 1)) continue;
    sent_[w] = true;
    int place = 0;
    for (Entrant& e : entrants) {
      if (e.wave != static_cast<int>(w) || e.entered) continue;
      e.pace = data.pace;
      // `place` counts only those still to walk, so with a `singleFile` of 2 they leave after 0, 2
      // and 4 seconds, with no hole for one already in.
      e.stepOutAt = eng::Time::time + data.singleFile * static_cast<float>(place++);
    }
  }
}

void RampEntrances::StepOut(Entrant& e) {
  // Set before the walk is looked for, so an entrant without one still lets the next wave go.
  e.out = true;
  if (!e.walk) return;
  e.walk->pace = data.pace;
  e.walk->Walk(e.pace);
  if (crowd) crowd->Cheer(data.cheerSeconds);
}

}  // namespace game
