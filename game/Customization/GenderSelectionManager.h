#pragma once
// An earlier character switch over a list: the chosen entry's object, UI panel and selected look
// shown, remembered under "Selected_Gender". An index outside the list leaves every entry unselected.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/Button.h"

namespace game {

struct GenderData {
  std::string Name;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> selectedState;
  engine::Ref<engine::GameObject> unselectedState;
  engine::Ref<engine::GameObject> genderObject;
  engine::Ref<engine::GameObject> genderUIPanel;

  static void Bind(engine::ClassBinder<GenderData>& b) {
    b.Field("Name", &GenderData::Name)
        .Field("button", &GenderData::button)
        .Field("selectedState", &GenderData::selectedState)
        .Field("unselectedState", &GenderData::unselectedState)
        .Field("genderObject", &GenderData::genderObject)
        .Field("genderUIPanel", &GenderData::genderUIPanel);
  }
};

class GenderSelectionManager : public engine::Script {
 public:
  static constexpr const char* kKey = "Selected_Gender";

  std::vector<GenderData> genders;

  void Start() override;
  void OnDestroy() override;
  void SetGender(int index);

  static void Bind(engine::ClassBinder<GenderSelectionManager>& b) {
    b.Field("genders", &GenderSelectionManager::genders).Method("SetGender", &GenderSelectionManager::SetGender);
  }
};

}  // namespace game
