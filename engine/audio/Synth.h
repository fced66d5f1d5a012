#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace eng {

// The game's sounds, rendered from code: the same samples on every run and
// machine, and no sound file to ship. Each clip is named as its function.
class Synth {
 public:
  // Hits and bodies.
  static std::shared_ptr<AudioClip> PunchLight();
  static std::shared_ptr<AudioClip> PunchHeavy();
  static std::shared_ptr<AudioClip> Kick();
  static std::shared_ptr<AudioClip> BlockedHit();
  static std::shared_ptr<AudioClip> Slap();
  static std::shared_ptr<AudioClip> BodyDrop();
  static std::shared_ptr<AudioClip> Whoosh();  // a swing that missed
  // Blows with the weapons: wood, a blade, a rubber ball.
  static std::shared_ptr<AudioClip> BatHit();
  static std::shared_ptr<AudioClip> KnifeHit();
  static std::shared_ptr<AudioClip> BallHit();
  // Props and the ring.
  static std::shared_ptr<AudioClip> Pickup();
  static std::shared_ptr<AudioClip> PropBreak();
  static std::shared_ptr<AudioClip> RingBell();
  static std::shared_ptr<AudioClip> CrowdBed();    // stereo, loops without a seam
  static std::shared_ptr<AudioClip> CrowdCheer();  // stereo swell, for knock-downs
  // Interface.
  static std::shared_ptr<AudioClip> TimerTick();
  static std::shared_ptr<AudioClip> Click();
  // Music and calls.
  static std::shared_ptr<AudioClip> MusicLoop();   // stereo, four bars at 120 bpm, loops
  static std::shared_ptr<AudioClip> FightMusic();  // stereo, faster and in E minor, loops
  static std::shared_ptr<AudioClip> FightCall();
  static std::shared_ptr<AudioClip> LevelComplete();
  static std::shared_ptr<AudioClip> LevelFailed();
};

}  // namespace eng
