/*
 * Enters the listener in the AudioSystem when it is switched on and takes it out when switched
 * off. Without a system, enabling logs a warning and disabling does nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

void AudioListener::OnEnable() {
  AudioSystem* system = Engine::Current().GetSystem<AudioSystem>();
  if (!system) {
    Log::Warning(fmt::format("{}: no AudioSystem in the engine, the listener hears nothing",
                             gameObject()->name));
    return;
  }
  system->Register(this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* system = Engine::Current().GetSystem<AudioSystem>()) system->Unregister(this);
}

}  // namespace eng
