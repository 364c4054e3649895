/*
 * Shows the skills of the player's pet on numbered buttons and sends the chosen one as a battle
 * command. FightSelectSkillContainer maps slot numbers to FightSkillContainer objects and passes
 * fills and clears on by slot. A filled button keeps its own copy of the skill message; that
 * optional copy decides whether clicks and holds do anything. Filling goes through Clear first,
 * because the effect marks are only ever switched on by the fill itself. Room, camps and target
 * are read from FightMgr at the moment of use.
 */
#include "battle/ui/fight_skill_container.h"

#include <fmt/format.h>

#include "battle/command/fight_send_command_tool.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/object/pet_object_modules.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_info_ui.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_long_press.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

}  // namespace

// A null parent gives a button without controls. The click and long-press handlers capture this,
// so the object has to outlive them and must not move.
FightSkillContainer::FightSkillContainer(engine::GameObject* _parentGO, std::uint32_t _skillIndex)
    : parentGO(_parentGO), skillIndex(_skillIndex) {
  engine::GameObject* go = _parentGO;
  button = go != nullptr ? go->GetComponent<engine::UIButton>() : nullptr;
  categorySprite = EngineExtends::GetChildControl<engine::UISprite>(go, "CategorySprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(go, "NameLabel");
  attributeLabel = EngineExtends::GetChildControl<engine::UILabel>(go, "AttrLabel");
  ppParentSprite = EngineExtends::GetChildControl<engine::UISprite>(go, "PPSprite");
  ppLabel = EngineExtends::GetChildControl<engine::UILabel>(go, "PPSprite/NumberLabel");
  effectUpSprite = EngineExtends::GetChildControl<engine::UISprite>(go, "EffectContainer/EffectUpSprite");
  effectDownSprite = EngineExtends::GetChildControl<engine::UISprite>(go, "EffectContainer/EffectDownSprite");
  noEffectSprite = EngineExtends::GetChildControl<engine::UISprite>(go, "EffectContainer/NoEffectSprite");
  emptyLabel = EngineExtends::GetChildControl<engine::UILabel>(go, "EmptyLabel");
  if (button) {
    // This binding ties the button's return to normal to the command result message, which stops a
    // second command being sent while the first is pending.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(button.Get(), [this] { onUseSkillButton(); },
                                                                      MSG_FIGHT_COMMAND_RESULT_SYNC, nullptr);
  }
  if (go != nullptr) {
    engine::UILongPress::Get(go)->onLongPress.Add([this](bool held, bool) { OnLongPress(held); });
  }
}

// Order matters: the config row is looked up before anything changes, so an unknown skill id
// leaves the button as it was. Clear then runs before the copy is stored, since it resets
// skillInfo as well as the controls.
void FightSkillContainer::FillSkillInfo(const pb::FightPetSkill& _skill) {
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skill.skillid()));
  if (row == nullptr) return;
  Clear();
  skillInfo = _skill;
  if (categorySprite) {
    CommonUITool::SetPetSkillCategorySprite(categorySprite.Get(), static_cast<std::int32_t>(row->DamageClass));
    SetActive(categorySprite, true);
  }
  SetText(nameLabel, row->Name.value_or(""));
  SetAttributeType(row->Type);
  SetPPValue(_skill.curentpp(), _skill.maxpp());
  SetActive(emptyLabel, false);
  // Status skills get no effectiveness mark, so the three marks stay hidden as Clear left them.
  if (row->DamageClass == eSkillDamageClass::eSDC_Status) return;
  FightRoom* room = CurrentRoom();
  const FightCamp* enemy = room != nullptr ? room->GetEnemyCamp() : nullptr;
  // The mark is worked out for the enemy targeted at this moment. A later change of target doesn't
  // update it; the slot has to be filled again.
  const PetObject* target = enemy != nullptr ? enemy->GetPetObjectByFightPos(FightMgr::Instance().GetSelectTargetFightIndex()) : nullptr;
  if (target == nullptr || target->GetPetInfo() == nullptr) return;
  // Effectiveness is looked up from the skill id and the target's species id.
  SetSkillEffect(PetTool::GetPetSkillEffect(row->ID, static_cast<std::int32_t>(target->GetPetInfo()->GetFightPet().petcfgid())));
}

void FightSkillContainer::Clear() {
  SetText(nameLabel, "");
  SetActive(ppParentSprite, false);
  SetText(ppLabel, "");
  SetActive(effectUpSprite, false);
  SetActive(effectDownSprite, false);
  SetActive(noEffectSprite, false);
  // Puts the backgrounds back to the Normal look. This call also writes the attribute name into
  // the label, so the label has to be blanked after it, not before.
  SetAttributeType(ePetAttributeType::ePAT_Normal);
  SetText(attributeLabel, "");
  SetActive(categorySprite, false);
  SetActive(emptyLabel, true);
  // From here on clicks are ignored and holds open no tip.
  skillInfo.reset();
}

// The number of the enum value is part of the sprite name, so renumbering ePetAttributeType would
// pick other art: a value of 3 gives Petdy3 for the background and Petxy3 for the second sprite.
void FightSkillContainer::SetAttributeType(ePetAttributeType _type) {
  const auto n = static_cast<std::int32_t>(_type);
  SetText(attributeLabel, MsgCfgTool::GetAttributeTypeName(_type));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (auto* bg = EngineExtends::GetChildControl<engine::UISprite>(parentGO.Get(), "BgContainer/BgSprite")) {
    tools.SetSpriteWithAtlasName(bg, "FightAttrAtlas", fmt::format("Petdy{}", n));
    bg->gameObject()->SetActive(true);
  }
  if (auto* attrBg = EngineExtends::GetChildControl<engine::UISprite>(parentGO.Get(), "BgContainer/AttrBgSprite")) {
    tools.SetSpriteWithAtlasName(attrBg, "FightAttrAtlas", fmt::format("Petxy{}", n));
  }
}

// Shows current over maximum, for example 5/20. The parent sprite is switched on here because
// Clear hides it.
void FightSkillContainer::SetPPValue(std::uint32_t _cur, std::uint32_t _max) {
  SetText(ppLabel, fmt::format("{}/{}", _cur, _max));
  SetActive(ppParentSprite, true);
}

// Only turns a mark on and never hides the others, so it relies on Clear having run. Calling it
// twice with different effects would show two marks. Any other value shows none, which reads as
// ordinary effectiveness.
void FightSkillContainer::SetSkillEffect(ePetSkillEffect _effect) {
  switch (_effect) {
    case ePetSkillEffect::ePSE_GoodEffect:
      SetActive(effectUpSprite, true);
      break;
    case ePetSkillEffect::ePSE_EffectNoGood:
      SetActive(effectDownSprite, true);
      break;
    case ePetSkillEffect::ePSE_NoEffect:
      SetActive(noEffectSprite, true);
      break;
    default:
      break;
  }
}

void FightSkillContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

// Checks what the client can already tell, cheapest first: an empty slot or unknown skill ends
// silently, while lack of PP and Taunt each leave a line in the log. The command goes out only
// after all of them pass.
void FightSkillContainer::onUseSkillButton() {
  FightRoom* room = CurrentRoom();
  if (room == nullptr || !skillInfo) return;
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(skillInfo->skillid()));
  if (row == nullptr) return;
  FightInfoUI* log = FightInfoUI::Instance();
  // Uses the PP from the last fill, so the slot must be refilled after each change for this check
  // to hold.
  if (skillInfo->curentpp() == 0) {
    if (log != nullptr) log->AddTextByMsgCfg("FightInfoUI_SkillNoPPValue", row->Name.value_or(""));
    return;
  }
  const FightCamp* camp = room->GetPlayerCamp();
  const PetObject* pet = camp != nullptr ? camp->GetPetObjectByFightPos(1) : nullptr;
  if (pet == nullptr) return;
  const auto* statuses = pet->GetObjectModule<PetFightStatusObjectModule>();
  // Taunt blocks only status skills; damaging ones go through. A pet without the status module
  // counts as not taunted.
  if (row->DamageClass == eSkillDamageClass::eSDC_Status && statuses != nullptr &&
      statuses->IsConatain(ePetFightStatusType::ePFST_Taunt)) {
    if (log != nullptr) log->AddTextByMsgCfg("PetFightStatus_101", pet->GetName(false));
    return;
  }
  // The command carries the slot number given at construction, not the skill id, so slot numbers
  // must agree with the order in which the skills were filled in.
  FightSendCommandTool::UseBattleCommand(1, skillIndex, FightMgr::Instance().GetSelectOurFightIndex());
}

void FightSkillContainer::OnLongPress(bool _isPressed) {
  ELOG_DEBUG("battle: skill button {} {}", skillIndex, _isPressed ? "held" : "let go");
  const FightCommandPorts& ports = FightCommandPorts::Instance();
  // Handled ahead of the skillInfo check so that letting go hides the tip even if the slot was
  // cleared while held.
  if (!_isPressed) {
    if (ports.hideSkillPress) ports.hideSkillPress();
    return;
  }
  if (!skillInfo || !ports.showSkillPress || !parentGO) return;
  ports.showSkillPress(parentGO->transform()->localPosition(), skillInfo->skillid());
}

FightSelectSkillContainer::FightSelectSkillContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Slot numbers start at 1 and serve as map key, child name suffix and command argument alike, so
  // the three must change together.
  for (std::int32_t i = 1; i <= 4; ++i) {
    skillContainerDict[i] = std::make_unique<FightSkillContainer>(
        EngineExtends::FindChildWithPath(_parentGO, fmt::format("Skill{}", i)), static_cast<std::uint32_t>(i));
  }
}

FightSelectSkillContainer::~FightSelectSkillContainer() = default;

// The lookup never creates an entry. RefreshSkillIndex and ClearIndex go through it, so a slot
// such as 0 or 5 is quietly ignored by them.
FightSkillContainer* FightSelectSkillContainer::GetSkill(std::uint32_t _index) const {
  const auto it = skillContainerDict.find(static_cast<std::int32_t>(_index));
  return it != skillContainerDict.end() ? it->second.get() : nullptr;
}

void FightSelectSkillContainer::RefreshSkillIndex(std::uint32_t _index, const pb::FightPetSkill& _skill) {
  if (FightSkillContainer* c = GetSkill(_index)) c->FillSkillInfo(_skill);
}

void FightSelectSkillContainer::ClearIndex(std::uint32_t _index) {
  if (FightSkillContainer* c = GetSkill(_index)) c->Clear();
}

void FightSelectSkillContainer::ClearAll() {
  // No null check is needed, as the constructor fills each entry and nothing removes one.
  for (auto& [i, c] : skillContainerDict) c->Clear();
}

void FightSelectSkillContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool FightSelectSkillContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }
