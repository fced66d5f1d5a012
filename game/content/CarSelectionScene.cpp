/*
 * Builds the fighter shop when its scene loads: the arena, a fixed camera, one figure per roster
 * fighter, a turntable, and a canvas of plates, buttons and dialogs. Build makes the shop script
 * and the showcase before the widgets, because the Add helpers store what they create in those two
 * and bind buttons to the script's operations by name. The lists filled per fighter (models,
 * specifications, row plates, frames, lock badges) follow the roster's order, so one index means
 * the same fighter in each.
 */
#include "game/content/CarSelectionScene.h"

#include <string>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/FighterFigure.h"
#include "game/content/FighterPortraits.h"
#include "game/content/FighterRoster.h"
#include "game/content/IntroCardData.h"
#include "game/content/LoadingScreen.h"
#include "game/content/MenuAnimations.h"
#include "game/content/MenuSoundManager.h"
#include "game/content/MenuTuning.h"
#include "game/content/MenuWidgets.h"
#include "game/content/ShopShowcase.h"
#include "game/frontend/CarSelectionScript.h"
#include "game/presentation/WideScreenInset.h"

namespace game {

namespace {

using W = MenuWidgets;
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
// The fighter on show stands on the turntable's top.
constexpr float kTurntableTop = 0.08f;
// Tied to kFeetOnCanvas through AddCamera: the spot is 8.6 - 2.1 = 6.5 ahead of the camera, where
// a 40-degree view is about 4.73 high. 720 canvas units then give some 152 per world unit, and
// 1.25 lands 190 from the centre. Move the spot or the camera and that constant must follow.
constexpr glm::vec3 kShowSpot{1.25f, kTurntableTop, 2.1f};
// Where the fighter's feet fall on the 1280x720 canvas, from the centre: the
// spotlight's beam comes down onto them, the price tag stands in front.
constexpr glm::vec2 kFeetOnCanvas{-190.0f, -112.0f};
// Sets both the track's width and the showcase's barWidth, which have to agree; the 420-wide panel
// keeps 30 free at either end.
constexpr float kStatBarWidth = 360.0f;

// Adds one mesh as a child, placed in the parent's own space, so turning the parent carries the
// piece round with it. Without a glow the emissive colour is black and adds no light.
void ShopPiece(eng::SceneObject& parent, const char* name, std::shared_ptr<eng::Mesh> mesh,
               glm::vec3 at, glm::vec4 colour, glm::vec3 glow = glm::vec3(0.0f)) {
  eng::SceneObject* o = parent.scene()->CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  auto* renderer = o->AddComponent<eng::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material.color = colour;
  renderer->material.emissive = glow;
}

// A dark round stage with a glowing rim and studs that show it turning, its
// top lit as the spotlight's pool.
eng::SceneObject* AddTurntable(eng::Scene& scene) {
  eng::SceneObject* table = scene.CreateObject("Turntable");
  table->transform().SetPosition({kShowSpot.x, 0.0f, kShowSpot.z});
  ShopPiece(*table, "TurntableBase", eng::Mesh::Cylinder(0.86f, 0.1f, 40), {0, 0.03f, 0},
            {0.08f, 0.08f, 0.1f, 1});
  ShopPiece(*table, "TurntableRim", eng::Mesh::Cylinder(0.9f, 0.03f, 40), {0, 0.05f, 0},
            {1.0f, 0.62f, 0.08f, 1}, {0.55f, 0.3f, 0.02f});
  ShopPiece(*table, "TurntablePool", eng::Mesh::Cylinder(0.72f, 0.02f, 40),
            {0, kTurntableTop - 0.005f, 0}, {0.95f, 0.92f, 0.85f, 1}, {0.35f, 0.33f, 0.28f});
  // Eight steps of 0.785398, an eighth of a turn in radians, close the circle: stud 0 sits at
  // (0.79, 0), stud 2 at (0, 0.79). That radius is midway between the pool's 0.72 and the base's
  // 0.86.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785398f;
    ShopPiece(*table, "TurntableStud", eng::Mesh::Box({0.09f, 0.03f, 0.09f}),
              {0.79f * std::cos(a), kTurntableTop - 0.01f, 0.79f * std::sin(a)},
              {1.0f, 0.9f, 0.6f, 1}, {0.6f, 0.5f, 0.3f});
  }
  return table;
}

// The beam of the spotlight over the fighter: a soft cone of light, widest
// and brightest where it meets the turntable.
eng::Sprite BeamSprite() {
  // Painted on the first call and shared by later ones, as the lambda runs only when the static is
  // initialised.
  static const auto texture = [] {
    auto t = std::make_shared<eng::Texture>();
    constexpr int kW = 128, kH = 256;
    t->width = kW;
    t->height = kH;
    // Red and green are finished by this fill; the loop writes just blue and alpha.
    t->rgba.assign(static_cast<std::size_t>(kW * kH * 4), 255);
    for (int y = 0; y < kH; ++y) {
      const float v = (y + 0.5f) / kH;  // 0 at the lamp, 1 at the floor
      const float half = 0.22f + 0.78f * v;
      for (int x = 0; x < kW; ++x) {
        // Distance from the beam's middle line, in half-widths of this row: 0 on the line, 1 at
        // the edge, more outside.
        const float u = std::abs((x + 0.5f) / kW * 2 - 1) / half;
        // Full up to u = 0.75, then a straight fall to 0 at u = 1; the clamp keeps pixels outside
        // the beam from going negative.
        const float edge = glm::clamp((1.0f - u) * 4.0f, 0.0f, 1.0f);
        // On the middle line alpha climbs from about 0.06 at the lamp to about 0.22 at the floor,
        // stored as 56 of 255; the last factor dims the sides by up to 35 percent.
        const float a = edge * (0.06f + 0.16f * v * v) * (1.0f - 0.35f * u * u);
        auto* px = &t->rgba[static_cast<std::size_t>((y * kW + x) * 4)];
        px[2] = 225;  // a warm white
        px[3] = static_cast<std::uint8_t>(std::lround(glm::clamp(a, 0.0f, 1.0f) * 255));
      }
    }
    return t;
  }();
  return {texture, {0, 0}, {1, 1}, "SpotlightBeam"};
}

// Placed from the feet up: the centre lies at -112 + 260 - 20 = 128, so the beam ends at -132, 20
// under the feet. Its upper end at 388 is past 360, the top of a 720-high canvas, which keeps the
// cut-off tip out of sight.
void AddSpotlight(eng::SceneObject& canvas) {
  constexpr float kHeight = 520.0f;
  eng::SceneObject* beam =
      W::Object("SpotlightBeam", canvas, kCentre,
                {kFeetOnCanvas.x, kFeetOnCanvas.y + kHeight * 0.5f - 20}, {380, kHeight});
  W::Fill(*beam, W::kText, false)->sprite = BeamSprite();
}

void AddCamera(eng::Scene& scene) {
  eng::SceneObject* camera = scene.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  // At chest height, so the fighter on show stands above the row of buttons.
  camera->transform().SetPosition({0, 0.75f, 8.6f});
  // Half a turn, because the camera stands at z 8.6 and looks back toward the show spot at z 2.1.
  // It also swaps the sides: positive world x appears on the left, which is why kFeetOnCanvas.x is
  // negative.
  camera->transform().SetRotation(eng::Rotation::Euler(0, 180, 0));
  auto* cam = camera->AddComponent<eng::Camera>();
  cam->fieldOfView = 40.0f;
  cam->backgroundColor = {0.02f, 0.02f, 0.04f, 1};
  camera->AddComponent<eng::AudioListener>();
}

// Builds each fighter's figure up front on the same spot, so showing another one is a matter of
// which is active. They share one animation controller.
void AddModels(eng::Scene& scene, CarSelectionScript& shop, const FighterRoster& roster) {
  auto controller = MenuAnimations::Showcase();

  for (std::size_t i = 0; i < roster.fighters.size(); ++i) {
    eng::SceneObject* model = scene.CreateObject(fmt::format("ShopFighter{}", i + 1));
    model->transform().SetPosition(kShowSpot);
    model->transform().SetRotation(eng::Rotation::Euler(0, 15, 0));
    FighterFigure::Build(*model, roster.fighters[i].look);
    model->AddComponent<eng::Animator>()->controller = controller;
    // The figures stand in the same place, so just the first starts active; otherwise they would
    // show through one another.
    model->SetActive(i == 0);
    shop.Characters.push_back(model);
    shop.carSpecification.push_back(roster.fighters[i].specification);
  }
  shop.animationNames = {MenuAnimations::kShopGuard, MenuAnimations::kShopFlex,
                         MenuAnimations::kShopTaunt};
}

// Side-anchored plates carry offsets towards the middle: the title's centre at 330 with a width of
// 620 leaves 20 to the left edge, the cash plate's -200 with 340 leaves 30 to the right.
void AddHeader(eng::SceneObject& canvas, CarSelectionScript& shop) {
  eng::SceneObject* title = W::Panel("ShopTitle", canvas, {0, 1}, {330, -60}, {620, 96});
  W::Display(W::Label("ShopTitleText", *title, "CHOOSE YOUR FIGHTER", 54, kCentre, {0, 2},
                      {600, 80}, eng::TextAnchor::MiddleCenter, W::kAccent));
  // The plates and the nickname keep to the middle, over the fighter on show,
  // which a wider screen does not move: pinned to the left they would slide
  // over its head on a 20:9 phone.
  eng::SceneObject* level = W::Panel("LevelPlate", canvas, kTop, {-310, -150}, {260, 64});
  shop.levelNumber_Text =
      W::Label("LevelNumberText", *level, "Level 1", 36, kCentre, {0, -2}, {240, 56});
  // Beside the level, above the fighter on show: who it is.
  eng::SceneObject* name = W::Panel("FighterNamePlate", canvas, kTop, {0, -150}, {320, 64});
  shop.fighterName_Text = W::Label("FighterNameText", *name, "", 36, kCentre, {0, -2}, {300, 56},
                                   eng::TextAnchor::MiddleCenter, W::kAccent);
  eng::SceneObject* cash = W::Panel("CashPlate", canvas, {1, 1}, {-200, -60}, {340, 96});
  W::Display(W::Label("CashSign", *cash, "$", 60, {0, 0.5f}, {44, 0}, {50, 80},
                      eng::TextAnchor::MiddleCenter, W::kAccent));
  shop.dollar_text = W::Display(W::Label("CashText", *cash, "0", 60, kCentre, {14, 0}, {260, 80},
                                         eng::TextAnchor::MiddleRight));
}

// Fills the panel from a table and stores each text in the shop script and each bar in the
// showcase. Rows step down by 64 from y 100 to 36, -28 and -92; a fifth at -156 would fall outside
// the panel, which ends at -150.
void AddStats(eng::SceneObject& canvas, CarSelectionScript& shop, ShopShowcase& show) {
  eng::SceneObject* panel = W::Panel("StatsPanel", canvas, {1, 0.5f}, {-250, 40}, {420, 300});
  struct Row {
    const char* name;
    const char* caption;
    eng::Ref<eng::Text>* text;
  };
  // The order here is also the order of show.bars, so rows cannot be swapped on their own.
  const Row rows[] = {{"PowerText", "POWER", &shop.power_Text},
                      {"WeightText", "WEIGHT", &shop.weight_Text},
                      {"TorqueText", "SPEED", &shop.torque_Text},
                      {"DamageText", "DAMAGE", &shop.damage_Text}};
  float y = 100;
  int i = 0;
  for (const Row& row : rows) {
    W::Label(std::string(row.name) + "Caption", *panel, row.caption, 30, kCentre, {-80, y + 8},
             {220, 44}, eng::TextAnchor::MiddleLeft, {0.75f, 0.78f, 0.85f, 1});
    *row.text = W::Display(W::Label(row.name, *panel, "-", 40, kCentre, {100, y + 8}, {180, 44},
                                    eng::TextAnchor::MiddleRight));
    // The bar: a dark track with the accent fill growing from its left end.
    eng::SceneObject* track =
        W::Object(std::string(row.name) + "Bar", *panel, kCentre, {0, y - 20}, {kStatBarWidth, 10});
    W::Fill(*track, {0.05f, 0.06f, 0.1f, 1}, false);
    eng::SceneObject* fill =
        W::Object(std::string(row.name) + "BarFill", *track, {0, 0.5f}, {0, 0}, {0, 10});
    auto* rect = fill->GetComponent<eng::RectTransform>();
    // With the pivot on the left edge, widening the fill moves just its right end; a centred pivot
    // would make it grow both ways.
    rect->pivot = {0, 0.5f};
    W::Fill(*fill, W::kAccent, false);
    show.bars[static_cast<std::size_t>(i++)] = rect;
    y -= 64;
  }
  show.barWidth = kStatBarWidth;
}

// The operation goes to Bind as text, so renaming it means changing the caller's string too. The
// arrow is returned for the shop script to keep.
eng::SceneObject* AddArrow(eng::SceneObject& canvas, CarSelectionScript& shop, const char* name,
                           bool right, glm::vec2 anchor, glm::vec2 position,
                           const char* operation) {
  eng::SceneObject* arrow = W::Object(name, canvas, anchor, position, {110, 160});
  W::Fill(*arrow, W::kText, true)->sprite = W::ArrowSprite(right);
  arrow->AddComponent<eng::Button>();
  W::Bind(*arrow, shop, operation);
  return arrow;
}

void AddFighterRow(eng::SceneObject& canvas, CarSelectionScript& shop, const FighterRoster& roster,
                   ShopShowcase& show) {
  const float count = static_cast<float>(roster.fighters.size());
  for (std::size_t i = 0; i < roster.fighters.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // Centres the row for the roster's size: four fighters give x -384, -128, 128 and 384. The 256
    // step leaves 16 between buttons, and five still fit a 1280 canvas (512 + 120 = 632 of 640),
    // while six would not.
    const float x = (static_cast<float>(i) - (count - 1) / 2) * 256.0f;
    eng::SceneObject* button = W::Button(fmt::format("CharacterButton{}", n), canvas,
                                         roster.fighters[i].specification.name, kBottom, {x, 190},
                                         {240, 90}, W::kQuiet, 24);
    FighterPortraits::OnButton(*button, roster.fighters[i].look);
    // Object names count from 1 but the operation gets the index from 0, so CharacterButton1 sends
    // 0.
    W::Bind(*button, shop, "characterButton", static_cast<int>(i));
    show.rowPlates.push_back(button->GetComponent<eng::Image>());
    // The chosen fighter's button is lit and framed.
    eng::SceneObject* frame =
        W::Object(fmt::format("CharacterHighlight{}", n), *button, kCentre, {0, 0}, {260, 110});
    W::Fill(*frame, W::kText, false)->sprite = W::Frame();
    frame->SetActive(false);
    show.rowFrames.push_back(frame);
    eng::SceneObject* badge =
        W::Object(fmt::format("LockBadge{}", n), *button, {1, 1}, {-10, -10}, {52, 52});
    W::Fill(*badge, W::kAccent, false)->sprite = W::Padlock(false);
    // Each fighter gets a badge, locked or not, so the list keeps one entry per roster index.
    shop.lockimages.push_back(badge);
  }
}

// BUY and PLAY take the same place and size in the bottom right corner, so they have to be shown
// one at a time; buy starts hidden and play visible.
void AddActions(eng::SceneObject& canvas, CarSelectionScript& shop) {
  W::Bind(*W::Button("BackButton", canvas, "BACK", {0, 0}, {170, 70}, {280, 100}, W::kQuiet, 38),
          shop, "BackButton_OnClick");
  // The price is the buy button's first child; the word "BUY" sits beside it.
  eng::SceneObject* buy =
      W::Button("BuyButton", canvas, "0", {1, 0}, {-190, 70}, {320, 100}, W::kHot, 40);
  eng::SceneObject* price = buy->transform().GetChild(0)->gameObject();
  price->GetComponent<eng::Text>()->alignment = eng::TextAnchor::MiddleRight;
  price->GetComponent<eng::RectTransform>()->sizeDelta = {280, 100};
  // In the price's own face, so the button reads as one line.
  W::Display(W::Label("BuyButtonWord", *buy, "BUY  $", 40, kCentre, {-60, 0}, {180, 80},
                      eng::TextAnchor::MiddleLeft, W::kText));
  W::Bind(*buy, shop, "PurchaseCar");
  buy->SetActive(false);
  shop.buy_Button = buy;
  eng::SceneObject* play =
      W::Button("ShopPlayButton", canvas, "PLAY", {1, 0}, {-190, 70}, {320, 100}, W::kHot, 48);
  W::Bind(*play, shop, "LetsStart");
  shop.play_Button = play;
  W::Bind(*W::Button("UnlockAllFightersButton", canvas, "UNLOCK ALL", {1, 1}, {-150, -140},
                     {240, 56}, W::kQuiet, 22),
          shop, "UnlockAllCars");
}

// The buttons are added to each dialog's first child, its box, so they are placed against the box
// and go away with the dialog.
void AddDialogs(eng::SceneObject& canvas, CarSelectionScript& shop) {
  // The question names the fighter and the price when the dialog opens.
  eng::SceneObject* buy = W::Dialog("BuyDialog", canvas, "BUY THIS FIGHTER?", "", {660, 360});
  eng::SceneObject& buyBox = *buy->transform().GetChild(0)->gameObject();
  // The message is looked up by object name, so the dialog's name and this string have to change
  // together.
  shop.buyCarDialog_Text =
      buyBox.transform().Find("BuyDialogMessage")->gameObject()->GetComponent<eng::Text>();
  W::Bind(*W::Button("BuyNoButton", buyBox, "NO", kBottom, {-140, 70}, {220, 96}, W::kQuiet, 38),
          shop, "No_BuyCar_Button");
  W::Bind(*W::Button("BuyYesButton", buyBox, "YES", kBottom, {140, 70}, {220, 96}, W::kHot, 38),
          shop, "Yes_BuyCar_Button");
  shop.buyCar_Dailog = buy;
  eng::SceneObject* poor = W::Dialog("NotEnoughCashDialog", canvas, "NOT ENOUGH CASH",
                                     "Win more fights to earn it.", {660, 360});
  W::Bind(*W::Button("NotEnoughCashBackButton", *poor->transform().GetChild(0)->gameObject(),
                     "BACK", kBottom, {0, 70}, {240, 96}, W::kAccent, 38),
          shop, "DialogBackButton_OnClick");
  shop.notEnoughCash_ForCar_Dialog = poor;
}

// The length is the script's own constant, so the picture and the script work with the same number
// of seconds.
eng::SceneObject* AddLoadingPicture(eng::SceneObject& canvas) {
  return LoadingScreen::Build(canvas, CarSelectionScript::kLoadingSeconds);
}

void Build(eng::Scene& scene) {
  const FighterRoster& roster = FighterRoster::Shipped();
  ArenaBuilder::Build(scene);
  AddCamera(scene);
  auto* shop = scene.CreateObject("CarSelection")->AddComponent<CarSelectionScript>();
  shop->soundManager_Script = MenuSoundManager::Build(scene);
  AddModels(scene, *shop, roster);
  auto* show = shop->gameObject()->AddComponent<ShopShowcase>();
  show->shop = shop;
  show->turntable = AddTurntable(scene);
  show->degreesPerSecond = MenuTuning::Shipped().turntableDegreesPerSecond;
  for (const IntroCardData::Card& card : IntroCardData::Load().fighters) {
    show->nicknames.push_back(card.nickname);
  }
  eng::SceneObject* canvas = W::Canvas(scene, "UI", 0);
  AddSpotlight(*canvas);
  // What is pinned to the screen's sides keeps clear of a wide phone's cut-out.
  eng::SceneObject* sides = W::Stretch("ShopSafeArea", *canvas);
  sides->AddComponent<WideScreenInset>();
  AddHeader(*sides, *shop);
  // On the canvas itself, as are the price tag, the next arrow and the fighter row: these keep to
  // the middle with the fighter, and the inset area is for what hangs from the sides.
  show->nickname = W::Label("FighterNickname", *canvas, "", 26, kTop, {0, -200}, {340, 36},
                            eng::TextAnchor::MiddleCenter, {0.85f, 0.87f, 0.92f, 1});
  AddStats(*sides, *shop, *show);
  // In front of the turntable: the price, or OWNED; the padlock beside it while locked.
  eng::SceneObject* tag = W::Object("PriceTag", *canvas, kCentre,
                                    {kFeetOnCanvas.x + 200, kFeetOnCanvas.y + 17}, {200, 56});
  eng::Image* plate = W::Fill(*tag, W::kPanel, false);
  plate->sprite = W::Plate();
  plate->type = eng::Image::Type::Sliced;
  show->priceTag = W::Display(W::Label("PriceTagText", *tag, "", 34, kCentre, {12, -2}, {170, 50},
                                       eng::TextAnchor::MiddleCenter, W::kAccent));
  eng::SceneObject* lock = W::Object("LockedImage", *tag, {0, 0.5f}, {30, 0}, {44, 44});
  W::Fill(*lock, {1, 1, 1, 0.95f}, false)->sprite = W::Padlock(false);
  lock->SetActive(false);
  shop->lockedImage = lock;
  shop->carPrev_Button =
      AddArrow(*sides, *shop, "PrevArrow", false, {0, 0.5f}, {90, 40}, "PreviousCar");
  // Beside the fighter instead of at the screen's edge: centred at 120 and 110 wide, it ends at
  // 175, just short of the stats panel, which begins at 180 on a 1280 canvas.
  shop->carNext_Button = AddArrow(*canvas, *shop, "NextArrow", true, kCentre, {120, 40}, "NextCar");
  AddFighterRow(*canvas, *shop, roster, *show);
  AddActions(*sides, *shop);
  AddDialogs(*canvas, *shop);
  shop->loading_Image = AddLoadingPicture(*canvas);
}

}  // namespace

void CarSelectionScene::Register() {
  eng::SceneManager::Register(kName, Build);
}

}  // namespace game
