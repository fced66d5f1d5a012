/*
 * Reads the portrait settings from JSON and takes a document whole or not at all. Shipped loads
 * the file on its first call and keeps the result in a function static, so a later edit to the
 * file shows only after a restart. FromJson works on a copy of out, so a fault leaves the caller's
 * values as they were.
 */
#include "game/content/PortraitData.h"

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

const PortraitData& PortraitData::Shipped() {
  static const PortraitData data = Load(eng::Resources::dataDirectory() / kFileName);
  return data;
}

PortraitData PortraitData::Load(const std::filesystem::path& file) {
  return DataFile::Load<PortraitData>(file, "portraits", "portraits use their built-in framing",
                                      [] { return PortraitData{}; });
}

std::string PortraitData::FromJson(const nlohmann::json& doc, PortraitData& out) {
  if (!doc.is_object()) return "expected an object";
  PortraitData read = out;
  using D = DataFile;
  // The braced list runs all the readers, in order, before the loop starts; the first fault in
  // that order is the one reported.
  for (std::string why :
       {D::ReadInRange(doc, "size", read.size, 16, 512),
        D::ReadInRange(doc, "supersample", read.supersample, 1, 4),
        D::ReadInRange(doc, "fieldOfView", read.fieldOfView, 5, 90),
        D::ReadInRange(doc, "distance", read.distance, 0.3, 10),
        D::ReadInRange(doc, "turnDegrees", read.turnDegrees, -180, 180),
        D::ReadInRange(doc, "aimBelowHead", read.aimBelowHead, -1, 1),
        D::ReadInRange(doc, "cameraRise", read.cameraRise, -2, 2),
        D::ReadVec3(doc, "lightDirection", read.lightDirection),
        D::ReadVec3(doc, "lightColour", read.lightColour), D::ReadVec3(doc, "ambient", read.ambient)}) {
    if (!why.empty()) return why;
  }
  // A vector this short, such as {0, 0, 0}, points nowhere, so it is refused.
  if (glm::length(read.lightDirection) < 1e-4f) return "lightDirection: expected a direction";
  out = read;
  return "";
}

}  // namespace game
