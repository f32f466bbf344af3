/*
 * Enters the UI into the engine's shared tables in one pass: checks for localization words and
 * files, the number behind each pointer event name, then the component types by name. The tables
 * are global, so nothing is returned or kept here.
 */
#include "engine/ui/UiTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/ContentCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ControlSpriteAnimator.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimation.h"

namespace engine {

void RegisterUiTypes() {
  // Only the name itself reaches the word check; the other details of its use are dropped.
  ContentNames::Set(ContentName::Word, [](const NameUse& use) { return Localization::WordFault(use.value); });
  ContentCheck::AddFolder("localization", [](const std::string& file) { Localization::CheckFile(file); });
  // These numbers are spelled out, not taken from the enum, so they have to be kept equal to
  // PointerEventType's values by hand. Drag is 5 and BeginDrag 6, so the numbers do not follow the
  // order of a real drag.
  EnumNames::Register<PointerEventType>({{"PointerDown", 0},
                                         {"PointerUp", 1},
                                         {"PointerClick", 2},
                                         {"PointerEnter", 3},
                                         {"PointerExit", 4},
                                         {"Drag", 5},
                                         {"BeginDrag", 6},
                                         {"EndDrag", 7}});
  // Each name is a string of its own, so renaming a C++ class does not change the registered name.
  TypeRegistry::Register<RectTransform>("RectTransform");
  TypeRegistry::Register<Canvas>("Canvas");
  TypeRegistry::Register<CanvasGroup>("CanvasGroup");
  TypeRegistry::Register<Image>("Image");
  TypeRegistry::Register<RawImage>("RawImage");
  TypeRegistry::Register<Text>("Text");
  TypeRegistry::Register<Font>("Font");
  TypeRegistry::Register<RichText>("RichText");
  TypeRegistry::Register<Button>("Button");
  TypeRegistry::Register<Toggle>("Toggle");
  TypeRegistry::Register<Slider>("Slider");
  TypeRegistry::Register<ScrollRect>("ScrollRect");
  TypeRegistry::Register<EventTrigger>("EventTrigger");
  TypeRegistry::Register<UiAnimation>("UiAnimation");
  TypeRegistry::Register<LocalizedText>("LocalizedText");
  TypeRegistry::Register<ControlSpriteAnimator>("ControlSpriteAnimator");
}

}  // namespace engine
