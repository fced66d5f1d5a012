/*
 * Turns the shop's models and refreshes the details of the chosen fighter. LateUpdate advances one
 * angle shared by the turntable and the active models, then compares the shop's index and
 * ownership with the pair last shown and calls ShowChoice only on a difference.
 */
#include "game/content/ShopShowcase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Rotation.h"
#include "engine/core/Time.h"
#include "game/content/MenuWidgets.h"
#include "game/state/PrefKeys.h"

namespace game {

float ShopShowcase::Share(const std::string& stat, float fullValue) {
  const char* text = stat.c_str();
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  // strtod stops where the number ends: "95 kg" against a full value of 100 gives 0.95. Text with
  // no leading number leaves end at the start and counts as an empty bar.
  if (end == text || !std::isfinite(value) || fullValue <= 0.0f) return 0.0f;
  return std::clamp(static_cast<float>(value / fullValue), 0.0f, 1.0f);
}

void ShopShowcase::LateUpdate() {
  if (!shop) return;
  // Unscaled time keeps the models turning while the game's time is stopped; fmod keeps the angle
  // small, so float precision does not wear off.
  angle_ = std::fmod(angle_ + degreesPerSecond * eng::Time::unscaledDeltaTime, 360.0f);
  if (turntable) turntable->transform().SetLocalRotation(eng::Rotation::Euler(0, angle_, 0));
  for (const auto& model : shop->Characters) {
    if (model && model->activeSelf()) {
      model->transform().SetRotation(eng::Rotation::Euler(0, facing + angle_, 0));
    }
  }
  const int index = shop->currentCar;
  const bool owned = eng::Prefs::GetInt(PrefKeys::car(index)) == 1;  // as the shop reads it
  // Ownership is compared as well as the index, so buying the fighter on show changes the price to
  // "OWNED" at once.
  if (index != shown_ || owned != owned_) {
    shown_ = index;
    owned_ = owned;
    ShowChoice(index);
  }
}

void ShopShowcase::ShowChoice(int index) {
  const bool inRange = index >= 0 && index < static_cast<int>(shop->carSpecification.size());
  if (nickname) {
    const bool named = index >= 0 && index < static_cast<int>(nicknames.size());
    nickname->text = named && !nicknames[index].empty() ? "\"" + nicknames[index] + "\"" : "";
  }
  // An index outside the list leaves bars and price as they were, though the nickname above is
  // cleared when it has no entry.
  if (inRange) {
    const CarSpecification& s = shop->carSpecification[static_cast<std::size_t>(index)];
    const std::string* stats[kStats] = {&s.power, &s.weight, &s.torque, &s.damage};
    for (int i = 0; i < kStats; ++i) {
      if (!bars[i]) continue;
      bars[i]->sizeDelta.x = barWidth * Share(*stats[i], full[i]);
    }
    if (priceTag) priceTag->text = owned_ ? "OWNED" : "$" + std::to_string(s.price);
  }
  for (std::size_t i = 0; i < rowPlates.size(); ++i) {
    const bool chosen = static_cast<int>(i) == index;
    if (rowPlates[i]) rowPlates[i]->color = chosen ? MenuWidgets::kAccent : MenuWidgets::kQuiet;
    if (i < rowFrames.size() && rowFrames[i]) rowFrames[i]->SetActive(chosen);
  }
}

}  // namespace game
