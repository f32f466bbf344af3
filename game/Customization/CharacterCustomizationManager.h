/*
 * The five selectors only pair a list with its key suffix; SelectItem does the work for all of
 * them.
 */
#pragma once
// An earlier garment switch: per garment list one item shown, its index remembered under
// "<characterId>_ShirtIndex" and the like.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"

namespace game {

class CharacterCustomizationManager : public engine::Script {
 public:
  using Items = std::vector<engine::Ref<engine::GameObject>>;

  // Prefix of the stored keys: two characters with the same id share their choices. It must be set
  // before Start reads them.
  std::string characterId = "Male";
  Items shirts;
  Items pants;
  Items shoes;
  Items gloves;
  Items accessories;

  void Start() override;
  // The suffix has to equal the one Start reads for this list, or the choice is not restored.
  void SelectShirt(int index) { SelectItem("ShirtIndex", shirts, index); }
  void SelectPant(int index) { SelectItem("PantIndex", pants, index); }
  void SelectShoe(int index) { SelectItem("ShoeIndex", shoes, index); }
  void SelectGlove(int index) { SelectItem("GloveIndex", gloves, index); }
  void SelectAccessory(int index) { SelectItem("AccessoryIndex", accessories, index); }
  void SelectItem(const std::string& key, const Items& items, int index);

  static void Bind(engine::ClassBinder<CharacterCustomizationManager>& b);

 private:
  static void ShowOnly(const Items& items, int index);
};

}  // namespace game
