#pragma once

#include <string>
#include <string_view>

namespace eng {

// What a layer of an animator is playing. normalizedTime counts whole plays
// in its integer part and runs on past 1 when the clip does not loop.
struct AnimatorStateInfo {
  std::string name;
  std::string layerName;
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one play at speed 1
  float speed = 1.0f;
  bool loop = false;

  // Takes the state's name alone or with its layer ("Base Layer.Punch").
  bool IsName(std::string_view state) const {
    if (state == name) return true;
    return state.size() == layerName.size() + 1 + name.size() &&
           state.substr(0, layerName.size()) == layerName && state[layerName.size()] == '.' &&
           state.substr(layerName.size() + 1) == name;
  }
};

}  // namespace eng
