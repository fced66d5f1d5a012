/*
 * Works out afresh each frame which cards belong on screen, and calls SetActive only where that
 * differs from the present state.
 */
#include "game/presentation/IntroCards.h"

namespace game {

namespace {

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

void IntroCards::Update() {
  const bool intro = camera && camera->activeSelf();
  bool figureUp = false;
  for (const Pair& p : nameCards) {
    // With the intro camera off this is false for each pair, which takes the name cards down.
    const bool up = intro && p.figure && p.figure->activeSelf();
    Show(p.card, up);
    figureUp = figureUp || up;
  }
  Show(versusCard, intro && !figureUp);
}

}  // namespace game
