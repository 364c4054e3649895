/*
 * Chooses the panels the battle screen hosts. Each Make method tries the maker installed for its
 * panel and otherwise builds a default, so the screen gets a usable object either way. The plain
 * defaults implement just enough of the interfaces to show skills and the run-away button.
 */
#include "battle/ui/fight_ui_panels.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "battle/ui/fight_ball_container.h"
#include "battle/ui/fight_dialog_ui.h"
#include "config/tables/skill_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "proto/fight.pb.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;

// Keeps what it was told; the run-away group is its child "RunAwayButton" when the template has it.
class PlainTopLeft : public IFightTopLeftContainer {
 public:
  explicit PlainTopLeft(engine::GameObject* go) : runAway(EngineExtends::FindChildWithPath(go, "RunAwayButton")) {}
  void SetAuto(bool, bool) override {}
  void SetSpeed(std::int32_t, bool) override {}
  void SetRunAwayButtonVisible(bool visible) override { SetActive(runAway.Get(), visible); }
  void OnPreOpen() override {}
  void OnPreClose() override {}
  void Reset() override {}
  void OnSystemFunctionUpdateAction() override {}

 private:
  engine::ObjectRef<engine::GameObject> runAway;
};

// Slot n is the child "Skill{n}" with a "NameLabel" and a "PPSprite/NumberLabel" ("current/maximum").
class PlainSkillSlots : public IFightSelectSkillContainer {
 public:
  explicit PlainSkillSlots(engine::GameObject* go) {
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
      // Slots are stored from 0 but named from 1: entry 0 is "Skill1" and entry 3 is "Skill4".
      slots[i] = EngineExtends::FindChildWithPath(go, "Skill" + std::to_string(i + 1));
    }
  }
  void RefreshSkillIndex(std::uint32_t index, const pb::FightPetSkill& skill) override {
    engine::GameObject* slot = Slot(index);
    if (slot == nullptr) return;
    const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(skill.skillid()));
    // A skill without a row gets an empty name, but its slot is still shown with its PP.
    SetText(slot, "NameLabel", row != nullptr ? row->Name.value_or("") : std::string());
    SetText(slot, "PPSprite/NumberLabel", fmt::format("{}/{}", skill.curentpp(), skill.maxpp()));
    slot->SetActive(true);
  }
  // Empties the texts as well as hiding the slot, so nothing of the old skill is left when it is
  // shown again.
  void ClearIndex(std::uint32_t index) override {
    engine::GameObject* slot = Slot(index);
    if (slot == nullptr) return;
    SetText(slot, "NameLabel", "");
    SetText(slot, "PPSprite/NumberLabel", "");
    slot->SetActive(false);
  }

 private:
  engine::GameObject* Slot(std::uint32_t index) const {
    // Valid indexes are 1 to 4. Index 0 is tested before the subtraction, which would wrap around
    // for an unsigned value; 0 and 5 both give null, and the callers then do nothing.
    return index >= 1 && index <= slots.size() ? slots[index - 1].Get() : nullptr;
  }
  static void SetText(engine::GameObject* slot, const char* path, const std::string& text) {
    // A template without this label is accepted, and the text is dropped.
    if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(slot, path)) label->SetText(text);
  }
  std::array<engine::ObjectRef<engine::GameObject>, 4> slots;
};

class PlainBottomRight : public IFightBottomRightContainer {
 public:
  explicit PlainBottomRight(engine::GameObject* go) : skills(EngineExtends::FindChildWithPath(go, "SkillContainer")) {}
  void OnPreOpen() override {}
  void Reset() override {}
  // Points into this panel, so it must not be kept longer than the panel or deleted by the caller.
  IFightSelectSkillContainer* GetSkillContainer() override { return &skills; }

 private:
  PlainSkillSlots skills;
};

class PlainMiddleRight : public IFightMiddleRightContainer {
 public:
  void Refresh() override {}
  void Reset() override {}
};

// A maker may decline by returning null, which leads to the default just as an unset maker does.
// Plain must derive from T and be constructible from the game object.
template <class T, class Plain>
std::unique_ptr<T> Make(const FightUIPanelHosts::Maker<T>& maker, engine::GameObject* go) {
  if (maker) {
    if (std::unique_ptr<T> made = maker(go)) return made;
  }
  return std::make_unique<Plain>(go);
}

}  // namespace

std::unique_ptr<IFightTopLeftContainer> FightUIPanelHosts::MakeTopLeft(engine::GameObject* _go) const {
  return Make<IFightTopLeftContainer, PlainTopLeft>(topLeft, _go);
}
std::unique_ptr<IFightBottomRightContainer> FightUIPanelHosts::MakeBottomRight(engine::GameObject* _go) const {
  return Make<IFightBottomRightContainer, PlainBottomRight>(bottomRight, _go);
}
std::unique_ptr<IFightMiddleRightContainer> FightUIPanelHosts::MakeMiddleRight(engine::GameObject* _go) const {
  // Repeats the steps of Make by hand because PlainMiddleRight has no constructor taking a game
  // object.
  if (middleRight) {
    if (auto made = middleRight(_go)) return made;
  }
  return std::make_unique<PlainMiddleRight>();
}
// For ball rows and dialogs the default is the regular container class, not a plain one from
// above.
std::unique_ptr<IFightBallContainer> FightUIPanelHosts::MakeBallRow(engine::GameObject* _go) const {
  return Make<IFightBallContainer, FightBallContainer>(ballRow, _go);
}
std::unique_ptr<IFightDialogContainer> FightUIPanelHosts::MakeDialog(engine::GameObject* _go) const {
  return Make<IFightDialogContainer, FightDialogContainer>(dialog, _go);
}
