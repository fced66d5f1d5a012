#include "game/content/FightCameraData.h"

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

const FightCameraData& FightCameraData::Shipped() {
  static const FightCameraData data = Load(eng::Resources::dataDirectory() / kFileName);
  return data;
}

FightCameraData FightCameraData::Load(const std::filesystem::path& file) {
  return DataFile::Load<FightCameraData>(file, "fight camera", "the camera uses its defaults",
                                         [] { return FightCameraData{}; });
}

std::string FightCameraData::FromJson(const nlohmann::json& doc, FightCameraData& out) {
  if (!doc.is_object()) return "expected an object";
  FightCameraData d;
  constexpr float kAny = -1000.0f;
  for (std::string why : {DataFile::ReadNumber(doc, "distanceToTarget", d.distanceToTarget, kAny),
                          DataFile::ReadNumber(doc, "heightOffset", d.heightOffset, kAny),
                          DataFile::ReadNumber(doc, "viewAngle", d.viewAngle, kAny),
                          DataFile::ReadNumber(doc, "MinLeft", d.MinLeft, kAny),
                          DataFile::ReadNumber(doc, "MaxRight", d.MaxRight, kAny),
                          DataFile::ReadNumber(doc, "engageRange", d.engageRange),
                          DataFile::ReadNumber(doc, "fieldOfView", d.fieldOfView, 1.0f)}) {
    if (!why.empty()) return why;
  }
  if (auto it = doc.find("FollowZAxis"); it != doc.end()) {
    if (!it->is_boolean()) return "FollowZAxis: expected true or false";
    d.FollowZAxis = it->get<bool>();
  }
  if (d.fieldOfView >= 170.0f) return "fieldOfView: expected less than 170";
  out = d;
  return "";
}

void FightCameraData::Apply(CameraFollow& follow) const {
  follow.distanceToTarget = distanceToTarget;
  follow.heightOffset = heightOffset;
  follow.viewAngle = viewAngle;
  follow.FollowZAxis = FollowZAxis;
  follow.MinLeft = MinLeft;
  follow.MaxRight = MaxRight;
  follow.engageRange = engageRange;
}

}  // namespace game
