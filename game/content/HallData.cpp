/*
 * Reads the hall's look from JSON into a HallData, section by section, on top of the defaults.
 * FromJson opens a Section for each part of the document, and its readers check a value's type and
 * range before storing it. They all share one fault text: the first fault fills it, and the
 * readers after that do nothing. Checks that span several fields run once those fields are read.
 * The result reaches the caller only when the text is still empty, so a faulty document changes
 * nothing.
 */
#include "game/content/HallData.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/render/RenderSettings.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

// One section of the file: each reader leaves its field alone when it is
// absent and keeps the first fault, named "<section>: <key>: <expected>".
class Section {
 public:
  // A missing section leaves doc_ null, so each reader finds nothing and the defaults stay. The
  // section keeps pointers to `doc` and `name` and a reference to `why`, so all three must outlive
  // it.
  Section(const json& doc, const char* name, std::string& why) : name_(name), why_(why) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (!it->is_object()) {
      Fail("", "expected an object");
      return;
    }
    doc_ = &*it;
  }

  // An intensity of 9 against the range 0 to 8 fails and leaves `out` as it was. The type test
  // comes first because get would throw on a text.
  void Number(const char* key, float& out, float least, float most) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < least ||
        v->get<double>() > most) {
      Fail(key, fmt::format("expected a number from {} to {}", least, most));
      return;
    }
    out = v->get<float>();
  }

  // The value must be written as a whole number, so 3.0 is refused, yet it is stored as a float
  // because the fields are floats: 12 becomes 12.0f.
  void Count(const char* key, float& out, int least, int most) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_number_integer() || v->get<std::int64_t>() < least ||
        v->get<std::int64_t>() > most) {
      Fail(key, fmt::format("expected a whole number from {} to {}", least, most));
      return;
    }
    out = static_cast<float>(v->get<std::int64_t>());
  }

  void Text(const char* key, std::string& out) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_string() || v->get<std::string>().size() > 24) {
      Fail(key, "expected a text of at most 24 letters");
      return;
    }
    out = v->get<std::string>();
  }

  void Colour(const char* key, glm::vec3& out) {
    const json* v = Find(key);
    if (!v) return;
    if (!ReadTriple(*v, out, 0.0f, 1.0f))
      Fail(key, "expected a colour [r, g, b], each from 0 to 1");
  }

  void Vec3(const char* key, glm::vec3& out, float least, float most) {
    const json* v = Find(key);
    if (!v) return;
    if (!ReadTriple(*v, out, least, most)) {
      Fail(key, fmt::format("expected [x, y, z], each from {} to {}", least, most));
    }
  }

  // Stops at the first bad colour and lets the size comparison catch it: with the third of five
  // bad, 2 were read against 5 and the list fails. A good list replaces the default one instead of
  // adding to it.
  void Colours(const char* key, std::vector<glm::vec3>& out) {
    const json* v = Find(key);
    if (!v) return;
    std::vector<glm::vec3> read;
    if (v->is_array() && !v->empty() && v->size() <= 64) {
      for (const json& c : *v) {
        glm::vec3 colour;
        if (!ReadTriple(c, colour, 0.0f, 1.0f)) break;
        read.push_back(colour);
      }
    }
    if (read.empty() || read.size() != v->size()) {
      Fail(key, "expected a list of 1 to 64 colours [r, g, b], each from 0 to 1");
      return;
    }
    out = std::move(read);
  }

  // Pairs of numbers, each from `least` to `most`.
  void Pairs(const char* key, std::vector<glm::vec2>& out, float least, float most,
             std::size_t fewest) {
    const json* v = Find(key);
    if (!v) return;
    std::vector<glm::vec2> read;
    bool ok = v->is_array() && v->size() >= fewest && v->size() <= 64;
    // `ok` ends the loop at the first bad pair. The array and size tests stand before p[0] and
    // p[1] so that those are read only when they exist.
    for (std::size_t i = 0; ok && i < v->size(); ++i) {
      const json& p = (*v)[i];
      ok = p.is_array() && p.size() == 2 && Within(p[0], least, most) && Within(p[1], least, most);
      if (ok) read.emplace_back(p[0].get<float>(), p[1].get<float>());
    }
    if (!ok) {
      Fail(key, fmt::format("expected a list of {} to 64 pairs [a, b], each from {} to {}", fewest,
                            least, most));
      return;
    }
    out = std::move(read);
  }

  // A list of 0 to `most` objects, each read by `read` as a section of its own
  // named "<section>: <key> <n>".
  template <class T, class Read>
  void Objects(const char* key, std::vector<T>& out, std::size_t most, Read read) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_array() || v->size() > most) {
      Fail(key, fmt::format("expected a list of at most {} objects", most));
      return;
    }
    std::vector<T> made;
    // Items write into the same why_ as their parent, so a fault in one ends the loop and the ones
    // after it are not read.
    for (std::size_t i = 0; i < v->size() && why_.empty(); ++i) {
      const std::string name = fmt::format("{}: {} {}", name_, key, i + 1);
      // Section looks its object up by name, so the entry is wrapped in an object under its full
      // name, such as "lighting: spots 2". A fault then reads "lighting: spots 2: range: ...".
      // `holder` and `name` must live as long as `item`, which points into both.
      const json holder = {{name, (*v)[i]}};
      Section item(holder, name.c_str(), why_);
      if (!(*v)[i].is_object()) item.Fail("", "expected an object");
      // Starts from the defaults of T, so an entry may leave out fields.
      T value;
      read(item, value);
      made.push_back(value);
    }
    if (why_.empty()) out = std::move(made);
  }

 private:
  static bool Within(const json& v, float least, float most) {
    return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= least &&
           v.get<double>() <= most;
  }

  // All three numbers are checked before `out` is written, so a bad triple never leaves it half
  // changed.
  static bool ReadTriple(const json& v, glm::vec3& out, float least, float most) {
    if (!v.is_array() || v.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
      if (!Within(v[i], least, most)) return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
  }

  // Returns null for a missing section, an absent key and, once a fault is noted, everything. That
  // last case is what keeps later readers from storing values after the first fault.
  const json* Find(const char* key) const {
    if (!doc_ || !why_.empty()) return nullptr;
    auto it = doc_->find(key);
    return it == doc_->end() ? nullptr : &*it;
  }

  // An empty key means the fault is the section's own: "mat: expected an object" rather than "mat:
  // colour: expected ...".
  void Fail(const char* key, const std::string& what) {
    if (!why_.empty()) return;
    why_ = *key ? fmt::format("{}: {}: {}", name_, key, what) : fmt::format("{}: {}", name_, what);
  }

  const json* doc_ = nullptr;
  const char* name_;
  std::string& why_;
};

// Checks each field by itself. How the fields must fit together is checked in ReadLighting, after
// the whole list is read.
void ReadSpot(Section& s, HallData::Spot& spot) {
  s.Vec3("position", spot.position, -30.0f, 30.0f);
  s.Vec3("aim", spot.aim, -30.0f, 30.0f);
  s.Colour("colour", spot.colour);
  s.Number("intensity", spot.intensity, 0.0f, 8.0f);
  s.Number("range", spot.range, 0.5f, 40.0f);
  s.Number("innerDegrees", spot.innerDegrees, 0.0f, 80.0f);
  s.Number("outerDegrees", spot.outerDegrees, 1.0f, 85.0f);
}

// The checks at the end compare finished values, whether they came from the file or the defaults.
// A file that sets fogStart alone is therefore held against the default fogEnd.
void ReadLighting(const json& doc, HallData::Lighting& l, std::string& why) {
  Section s(doc, "lighting", why);
  s.Colour("ambientColour", l.ambientColour);
  s.Vec3("keyDirection", l.keyDirection, -1.0f, 1.0f);
  s.Colour("keyColour", l.keyColour);
  s.Number("keyIntensity", l.keyIntensity, 0.0f, 4.0f);
  s.Objects("spots", l.spots, eng::RenderSettings::kMostSpotLights, ReadSpot);
  s.Colour("fogColour", l.fogColour);
  s.Number("fogStart", l.fogStart, 0.0f, 100.0f);
  s.Number("fogEnd", l.fogEnd, 0.0f, 200.0f);
  s.Number("exposure", l.exposure, 0.1f, 4.0f);
  s.Number("shoulder", l.shoulder, 0.3f, 1.0f);
  s.Colour("hazeColour", l.hazeColour);
  s.Number("hazeStrength", l.hazeStrength, 0.0f, 0.5f);
  s.Number("hazeTopRadius", l.hazeTopRadius, 0.02f, 1.0f);
  s.Number("hazeBottomRadius", l.hazeBottomRadius, 0.1f, 4.0f);
  s.Number("shadowOpacity", l.shadowOpacity, 0.0f, 1.0f);
  s.Number("shadowSize", l.shadowSize, 0.2f, 3.0f);
  s.Number("shadowDistanceScale", l.shadowDistanceScale, 0.0f, 1.0f);
  s.Number("skinSpecular", l.skinSpecular, 0.0f, 2.0f);
  s.Number("skinShininess", l.skinShininess, 1.0f, 128.0f);
  s.Number("ropeSpecular", l.ropeSpecular, 0.0f, 2.0f);
  s.Number("postSpecular", l.postSpecular, 0.0f, 2.0f);
  s.Number("metalShininess", l.metalShininess, 1.0f, 128.0f);
  // Each part may be 0 by its own range, so [0, 0, 0] gets this far, but it has no direction to
  // light from.
  if (why.empty() && glm::length(l.keyDirection) < 0.01f) {
    why = "lighting: keyDirection: expected a direction, not [0, 0, 0]";
  }
  // An aim on the spot's own position gives no direction either. Equal inner and outer angles
  // pass; 30 inside 20 does not.
  for (std::size_t i = 0; why.empty() && i < l.spots.size(); ++i) {
    const HallData::Spot& spot = l.spots[i];
    if (glm::length(spot.aim - spot.position) < 0.01f) {
      why = fmt::format("lighting: spots {}: aim: expected a point away from its position", i + 1);
    } else if (spot.innerDegrees > spot.outerDegrees) {
      why = fmt::format("lighting: spots {}: innerDegrees: expected at most outerDegrees", i + 1);
    }
  }
  // Equal values are refused too, so the fog always has some depth to thicken over.
  if (why.empty() && l.fogEnd <= l.fogStart) {
    why = "lighting: fogEnd: expected more than fogStart";
  }
}

}  // namespace

// Loaded on the first call and kept for the run, so later edits to the file are not seen.
const HallData& HallData::Shipped() {
  static const HallData data = Load();
  return data;
}

HallData HallData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

// The lambda supplies a HallData of plain defaults, the fallback that the message speaks of.
HallData HallData::Load(const std::filesystem::path& file) {
  return DataFile::Load<HallData>(file, "hall", "the hall is dressed from its defaults",
                                  [] { return HallData{}; });
}

// Returns the first fault, or an empty text on success. Everything is read into `d`, which starts
// from the defaults, so a key the document leaves out keeps its default.
std::string HallData::FromJson(const json& doc, HallData& out) {
  if (!doc.is_object()) return "expected an object";
  HallData d;
  std::string why;
  {
    Section s(doc, "mat", why);
    s.Colour("colour", d.mat.colour);
    s.Text("logo", d.mat.logo);
    s.Colour("logoColour", d.mat.logoColour);
    s.Number("logoCell", d.mat.logoCell, 0.01f, 0.2f);
    s.Colour("borderColour", d.mat.borderColour);
  }
  {
    Section s(doc, "apron", why);
    s.Colour("colour", d.apron.colour);
    s.Text("name", d.apron.name);
    s.Colour("nameColour", d.apron.nameColour);
    s.Number("nameCell", d.apron.nameCell, 0.01f, 0.09f);
    s.Number("nameX", d.apron.nameX, -3.0f, 3.0f);
  }
  {
    Section s(doc, "turnbuckles", why);
    s.Colour("padColour", d.turnbuckles.padColour);
    s.Vec3("padSize", d.turnbuckles.padSize, 0.05f, 0.5f);
  }
  {
    Section s(doc, "steps", why);
    s.Colour("colour", d.steps.colour);
    // The fewest is 0 here, so an empty list is accepted and clears the default corners. The
    // crowd's builds need at least one pair.
    s.Pairs("corners", d.steps.corners, -1.0f, 1.0f, 0);
    s.Number("width", d.steps.width, 0.4f, 2.0f);
  }
  {
    Section s(doc, "barricade", why);
    s.Colour("colour", d.barricade.colour);
    s.Colour("railColour", d.barricade.railColour);
    s.Number("gap", d.barricade.gap, 1.0f, 3.0f);
    s.Number("height", d.barricade.height, 0.3f, 1.5f);
  }
  {
    Section s(doc, "ramp", why);
    s.Colour("colour", d.ramp.colour);
    s.Colour("edgeColour", d.ramp.edgeColour);
  }
  {
    Section s(doc, "stage", why);
    s.Colour("colour", d.stage.colour);
    s.Vec3("centre", d.stage.centre, -20.0f, 20.0f);
    s.Vec3("size", d.stage.size, 0.1f, 12.0f);
    s.Colour("edgeColour", d.stage.edgeColour);
  }
  {
    Section s(doc, "rigs", why);
    s.Number("height", d.rigs.height, 2.0f, 10.0f);
    s.Colour("trussColour", d.rigs.trussColour);
    s.Colour("lampColour", d.rigs.lampColour);
    s.Count("lampsPerTruss", d.rigs.lampsPerTruss, 0, 12);
  }
  {
    HallData::Crowd& c = d.crowd;
    Section s(doc, "crowd", why);
    s.Count("rows", c.rows, 0, 8);
    s.Count("seatsPerRow", c.seatsPerRow, 0, 40);
    s.Number("seatSpacing", c.seatSpacing, 0.5f, 2.0f);
    s.Number("firstRowZ", c.firstRowZ, -20.0f, -5.0f);
    s.Number("rowDepth", c.rowDepth, 0.5f, 2.0f);
    s.Number("rowRise", c.rowRise, 0.0f, 1.0f);
    s.Count("sideRows", c.sideRows, 0, 6);
    s.Count("sideSeats", c.sideSeats, 0, 20);
    s.Number("sideFirstRowX", c.sideFirstRowX, 7.5f, 20.0f);
    s.Colour("standColour", c.standColour);
    s.Colours("skins", c.skins);
    s.Colours("shirts", c.shirts);
    s.Colours("hair", c.hair);
    s.Pairs("builds", c.builds, 0.5f, 1.6f, 1);
    s.Number("swayDegrees", c.swayDegrees, 0.0f, 20.0f);
    s.Number("swayHz", c.swayHz, 0.0f, 3.0f);
    s.Number("riseHeight", c.riseHeight, 0.0f, 0.8f);
    s.Number("cheerSeconds", c.cheerSeconds, 0.1f, 20.0f);
    s.Number("finishSeconds", c.finishSeconds, 0.1f, 60.0f);
    s.Number("flashesPerSecond", c.flashesPerSecond, 0.0f, 60.0f);
    s.Number("cheerFlashesPerSecond", c.cheerFlashesPerSecond, 0.0f, 120.0f);
    s.Number("flashSeconds", c.flashSeconds, 0.02f, 0.5f);
    s.Colour("flashColour", c.flashColour);
    // Each count can be within its range while the total is too large, so the sum is checked as
    // well. Side seats count twice, once for each side: 5 rows of 20 with 2 side rows of 10 make
    // 100 + 40 = 140 fans.
    if (why.empty() && c.rows * c.seatsPerRow + 2 * c.sideRows * c.sideSeats > kMostFans) {
      why = fmt::format("crowd: rows, seatsPerRow, sideRows and sideSeats: more than {} fans",
                        kMostFans);
    }
  }
  ReadLighting(doc, d.lighting, why);
  // `out` is written after this point only, so on a fault the caller's data is untouched.
  if (!why.empty()) return why;
  out = std::move(d);
  return "";
}

}  // namespace game
