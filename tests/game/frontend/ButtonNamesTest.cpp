#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "FrontendFixture.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "game/input/UIButton.h"

namespace game_testing {
namespace {

class ButtonNamesTest : public FrontendFixture {};

std::string ReadmeText() {
  std::ifstream in(std::filesystem::path(TURNBUCKLE_DATA_DIR).parent_path() / "README.md");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Named in backquotes, or inside a numbered run such as `LevelButton1` ... `LevelButton10`.
bool Listed(const std::string& readme, const std::string& name) {
  if (readme.find('`' + name + '`') != std::string::npos) return true;
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  if (digits == name.size()) return false;
  const std::string stem = name.substr(0, digits);
  const int number = std::stoi(name.substr(digits));
  const std::regex run('`' + stem + "([0-9]+)` \\.\\.\\. `" + stem + "([0-9]+)`");
  for (std::sregex_iterator m(readme.begin(), readme.end(), run), end; m != end; ++m) {
    if (std::stoi((*m)[1]) <= number && number <= std::stoi((*m)[2])) return true;
  }
  return false;
}

// Scripts find the buttons by name: every one a player can press in the menus
// and around the fight is in the README's list. The fight's touch controls
// are pressed by their action instead.
TEST_F(ButtonNamesTest, EveryPressableButtonIsListedForScripts) {
  const std::string readme = ReadmeText();
  ASSERT_FALSE(readme.empty());
  for (const char* scene : {"MainMenu", "CarSelection", "Game"}) {
    Open(scene);
    ASSERT_EQ(Scene(), scene);
    for (eng::Button* button : eng::FindObjectsOfType<eng::Button>(true)) {
      const eng::SceneObject* o = button->gameObject();
      if (o->GetComponent<game::UIButton>()) continue;
      EXPECT_TRUE(Listed(readme, o->name)) << scene << ": " << o->name;
    }
  }
}

}  // namespace
}  // namespace game_testing
