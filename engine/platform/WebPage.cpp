#include "engine/platform/WebPage.h"

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/GameHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

GameHost* host = nullptr;
std::string reply;  // the text handed to JavaScript, alive until the next call
constexpr int kPointerIds[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

const char* Reply(std::string text) {
  reply = std::move(text);
  return reply.c_str();
}

nlohmann::json NameOf(const Ref<SceneObject>& object) {
  return object ? nlohmann::json(object->name) : nlohmann::json(nullptr);
}

}  // namespace

void WebPage::Attach(GameHost& attached) {
  host = &attached;
  Prefs::SetAfterSaveHook([] {
    // clang-format off
    EM_ASM({
      FS.syncfs(false, function(error) {
        if (error) console.error("saved progress: cannot copy to the browser's storage: " + error);
        else if (Module.onSaved) Module.onSaved();
      });
    });
    // clang-format on
  });
}

}  // namespace eng

extern "C" {

// dump-state's line of JSON.
EMSCRIPTEN_KEEPALIVE const char* turnbuckle_dump_state() {
  return eng::Reply(eng::host ? eng::host->DumpState() : "null");
}

// A UI object by name: its rectangle [left, top, right, bottom] in canvas
// pixels, and whether it is visible and pressable now; null if there is none.
EMSCRIPTEN_KEEPALIVE const char* turnbuckle_widget(const char* name) {
  eng::SceneObject* object = name ? eng::SceneObject::Find(name) : nullptr;
  if (!eng::host || !object || !object->GetComponent<eng::RectTransform>()) {
    return eng::Reply("null");
  }
  const eng::Rect rect = eng::UiSystem::FrameOf(*object).screenRect();
  const bool pressable = eng::host->ui().FindWidget(name).has_value();
  return eng::Reply(nlohmann::json({{"rect", {rect.min.x, rect.min.y, rect.max.x, rect.max.y}},
                                    {"pressable", pressable}})
                        .dump());
}

// Sets an integer of the saved progress and saves it, as the game does (the
// page's tests, and a quick way to try a save in the browser).
EMSCRIPTEN_KEEPALIVE int turnbuckle_save_int(const char* key, int value) {
  if (!key) return 0;
  eng::Prefs::SetInt(key, value);
  return eng::Prefs::Save() ? 1 : 0;
}

// The page covers the game (a phone held upright shows its notice over it):
// told as the app going to the background and coming back, so that a fight
// goes to its pause dialog and waits there.
EMSCRIPTEN_KEEPALIVE void turnbuckle_page_covered(int covered) {
  SDL_Event event{};
  event.type = covered ? SDL_APP_DIDENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  SDL_PushEvent(&event);
}

// The pointers the UI holds down now: id, position, the object under the
// press and the one that took it.
EMSCRIPTEN_KEEPALIVE const char* turnbuckle_pointers() {
  nlohmann::json out = nlohmann::json::array();
  eng::UiSystem* ui = eng::host ? eng::host->ui().system() : nullptr;
  if (!ui) return eng::Reply(out.dump());
  for (int id : eng::kPointerIds) {
    const eng::PointerEventData* p = ui->dispatcher().Find(id);
    if (!p || !p->pressed) continue;
    out.push_back({{"id", id},
                   {"position", {p->position.x, p->position.y}},
                   {"over", eng::NameOf(p->pointerEnter)},
                   {"pressed", eng::NameOf(p->pointerPress)}});
  }
  return eng::Reply(out.dump());
}

}  // extern "C"

#endif
