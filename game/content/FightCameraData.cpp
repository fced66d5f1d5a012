/*
 * Loads the camera's tuning and hands it to the two things that use it. FromJson checks the
 * document field by field into a local copy and returns an empty string on success or a message
 * naming the bad field. One Apply overload feeds the picture's framing, the other feeds the rig
 * and lens of the play view, and neither reads the other's values.
 */
#include "game/content/FightCameraData.h"

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

// The lower limit for fields where a negative value is normal, such as heightOffset at -2.6 or
// MaxRight at -2.5.
constexpr float kAnyPlace = -1000.0f;

// A missing key keeps the value already in `out`. Numbers are refused, so 1 does not pass for
// true.
std::string ReadCameraSwitch(const nlohmann::json& doc, const char* key, bool& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_boolean()) return std::string(key) + ": expected true or false";
  out = it->get<bool>();
  return "";
}

// The reader checks the lower end, 1 degree, and the line after it the upper: 169 passes and 170
// does not. A refused wide angle has already been stored by then, so callers must discard the
// target on failure.
std::string ReadCameraLens(const nlohmann::json& doc, float& fieldOfView) {
  if (std::string why = DataFile::ReadNumber(doc, "fieldOfView", fieldOfView, 1.0f); !why.empty())
    return why;
  if (fieldOfView >= 170.0f) return "fieldOfView: expected less than 170";
  return "";
}

// Writes straight into the view and may leave it half filled when it fails. That is harmless to
// FromJson's caller, because the view belongs to a local object there.
std::string ReadCameraView(const nlohmann::json& doc, FightCameraData::View& v) {
  if (!doc.is_object()) return "expected an object";
  for (std::string why : {DataFile::ReadNumber(doc, "distanceToTarget", v.distanceToTarget, kAnyPlace),
                          DataFile::ReadNumber(doc, "heightOffset", v.heightOffset, kAnyPlace),
                          DataFile::ReadNumber(doc, "viewAngle", v.viewAngle, kAnyPlace),
                          DataFile::ReadNumber(doc, "MinLeft", v.MinLeft, kAnyPlace),
                          DataFile::ReadNumber(doc, "MaxRight", v.MaxRight, kAnyPlace),
                          DataFile::ReadInRange(doc, "aspect", v.aspect, 0.25, 8.0),
                          ReadCameraLens(doc, v.fieldOfView), ReadCameraSwitch(doc, "FollowZAxis", v.FollowZAxis)}) {
    if (!why.empty()) return why;
  }
  return "";
}

}  // namespace

// The file is read at the first call and kept for the rest of the run, so later edits to it are
// not seen here.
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
  // All the readers run while the list is being built; the loop then picks the first complaint.
  for (std::string why : {DataFile::ReadNumber(doc, "distanceToTarget", d.distanceToTarget, kAnyPlace),
                          DataFile::ReadNumber(doc, "heightOffset", d.heightOffset, kAnyPlace),
                          DataFile::ReadNumber(doc, "viewAngle", d.viewAngle, kAnyPlace),
                          DataFile::ReadNumber(doc, "MinLeft", d.MinLeft, kAnyPlace),
                          DataFile::ReadNumber(doc, "MaxRight", d.MaxRight, kAnyPlace),
                          DataFile::ReadNumber(doc, "engageRange", d.engageRange),
                          DataFile::ReadInRange(doc, "engagedPull", d.engagedPull, 0.0, 1.0),
                          ReadCameraLens(doc, d.fieldOfView), ReadCameraSwitch(doc, "FollowZAxis", d.FollowZAxis)}) {
    if (!why.empty()) return why;
  }
  // The nested objects are optional, and so is each field within them. Their messages get the
  // section's name in front, as in "playView: FollowZAxis: expected true or false".
  if (auto it = doc.find("entrance"); it != doc.end()) {
    if (!it->is_object()) return "entrance: expected an object";
    for (std::string why : {DataFile::ReadNumber(*it, "look", d.entrance.look),
                            DataFile::ReadNumber(*it, "ease", d.entrance.ease, 0.01f),
                            DataFile::ReadNumber(*it, "margin", d.entrance.margin),
                            DataFile::ReadInRange(*it, "playerSide", d.entrance.playerSide, 0.05, 1.0),
                            DataFile::ReadInRange(*it, "entrantSide", d.entrance.entrantSide, 0.05, 1.0),
                            DataFile::ReadNumber(*it, "reach", d.entrance.reach),
                            DataFile::ReadNumber(*it, "pan", d.entrance.pan)}) {
      if (!why.empty()) return "entrance: " + why;
    }
  }
  if (auto it = doc.find("playView"); it != doc.end()) {
    if (std::string why = ReadCameraView(*it, d.playView); !why.empty()) return "playView: " + why;
  }
  // Reached only when no reader complained, so a bad document leaves the caller's object as it
  // was.
  out = d;
  return "";
}

// Copies the framing without the lens; the picture's fieldOfView is left for the caller to read.
void FightCameraData::Apply(FightFraming& framing) const {
  framing.distanceToTarget = distanceToTarget;
  framing.heightOffset = heightOffset;
  framing.viewAngle = viewAngle;
  framing.FollowZAxis = FollowZAxis;
  framing.MinLeft = MinLeft;
  framing.MaxRight = MaxRight;
  framing.engageRange = engageRange;
  framing.engagedPull = engagedPull;
  framing.entrance = entrance;
}

// Takes its values from playView alone, so tuning the picture cannot move the limits of where the
// player may walk.
void FightCameraData::Apply(CameraFollow& rig, PlayView& view) const {
  rig.distanceToTarget = playView.distanceToTarget;
  rig.heightOffset = playView.heightOffset;
  rig.viewAngle = playView.viewAngle;
  rig.FollowZAxis = playView.FollowZAxis;
  rig.MinLeft = playView.MinLeft;
  rig.MaxRight = playView.MaxRight;
  view.fieldOfView = playView.fieldOfView;
  view.aspect = playView.aspect;
}

}  // namespace game
