#pragma once

namespace game {

// Whatever an attack can reach: hit detection finds this on the objects it
// touches and hands over the attacker's record. Used only with DamageObject.
template <class T>
class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void Hit(T& d) = 0;
};

}  // namespace game
