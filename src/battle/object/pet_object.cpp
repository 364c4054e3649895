/*
 * Joins a pet's data record to its model in the scene. Construction creates the model and its
 * actor, Init then adds the status modules and hides the object, and Release destroys the model.
 * During battle, RoundInfoUpdate copies the server's round into the record and the modules, while
 * the hit point, skill and name queries read from that same record. The module pointers are null
 * until Init has run, so the methods using them check first.
 */
#include "battle/object/pet_object.h"

#include "battle/object/record_metadata.h"

#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/room/fight_battl_scene_info_room_module.h"
#include "battle/tools/fight_tool.h"
#include "config/framework/string_tool.h"
#include "config/tables/npc_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "pet/view/pet_color.h"
#include "pet/view/pet_twinkle.h"

PetObject::PetObject(FightRoom* _fightRoom, PetInfo* _petInfo)
    : IFightObject(_fightRoom, _petInfo->GetPetID(), eFightObjectType::eFOT_Pet), petInfo(_petInfo) {
  const pb::FightPet& pet = petInfo->GetFightPet();
  // petInfo and the base are already set by the initializer list, which SetPetObject relies on
  // when it places the model and builds the actor.
  SetPetObject(PetTool::CreatePetObjectSkin(static_cast<std::int32_t>(pet.petcfgid()), static_cast<ePetSexType>(pet.sex()),
                                            pet.isshiny()));
  if (const PetConfig* species = petInfo->GetPetCfg()) petAttrType = species->Type;
}

PetObject::~PetObject() = default;

void PetObject::Init() {
  auto status = std::make_unique<PetStatusObjectModule>(this);
  auto fight = std::make_unique<PetFightStatusObjectModule>(this);
  // The raw pointers are taken before the moves, which leave the unique pointers empty. They stay
  // valid as long as objectMdlDict holds the modules. Call Init once: a second call would add
  // another pair, and GetObjectModule would still return the first.
  statusModule = status.get();
  fightStatusModule = fight.get();
  objectMdlDict.push_back(std::move(status));
  objectMdlDict.push_back(std::move(fight));
  SetVisible(false);
}

void PetObject::Run() {
  if (petActor) petActor->Run();
}

// The reference is emptied after the destruction, so a second call does nothing.
void PetObject::Release() {
  if (engine::GameObject* go = gameObject.Get()) engine::Destroy(go);
  gameObject.Reset();
}

void PetObject::SetVisible(bool _visible) { IFightObject::SetVisible(_visible); }

// Pass a model other than the current one, because the current one is destroyed before the new one
// is stored. Null is accepted and leaves the object without a model or body animator.
void PetObject::SetPetObject(engine::GameObject* _model) {
  if (engine::GameObject* old = gameObject.Get()) engine::Destroy(old);
  gameObject = _model;
  if (_model != nullptr) {
    if (_model->GetComponent<PetColor>() == nullptr) _model->AddComponent<PetColor>();
    if (_model->GetComponent<PetTwinkle>() == nullptr) _model->AddComponent<PetTwinkle>();
    const auto animators = _model->GetComponentsInChildren<engine::Animator>(true);
    bodyAnimator = animators.empty() ? nullptr : animators.front();
  } else {
    bodyAnimator.Reset();
  }
  if (fightRoom != nullptr) {
    if (auto* sceneInfo = fightRoom->GetRoomModule<FightBattlSceneInfoRoomModule>()) sceneInfo->HanlePetPos(this, _model);
  }
  // Made last, since the actor takes the model from this object.
  petActor = std::make_unique<PetActor>(*this);
}

void PetObject::SetRenderVisible(bool _visible) {
  if (engine::GameObject* go = gameObject.Get()) engine::Renderer::SetEnabledInHierarchy(go, _visible);
}

void PetObject::SetColor(const engine::Color& _color) {
  engine::GameObject* go = gameObject.Get();
  if (PetColor* c = go != nullptr ? go->GetComponent<PetColor>() : nullptr) c->SetColor(_color);
}

void PetObject::SetColorCO(const engine::Color& _from, const engine::Color& _to, float _seconds) {
  engine::GameObject* go = gameObject.Get();
  if (PetColor* c = go != nullptr ? go->GetComponent<PetColor>() : nullptr) c->SetColorCO(_from, _to, _seconds);
}

engine::GameObject* PetObject::GetEffectPosGO(eSkillEffectPos _pos) const {
  return PetTool::GetPetEffectPosGO(gameObject.Get(), _pos);
}

bool PetObject::IsHaveSkillCanUse() const {
  // A slot without a record counts the same as one with no points left.
  for (std::uint32_t slot = 1; slot <= 4; ++slot) {
    const pb::FightPetSkill* s = petInfo->GetSkill(slot);
    if (s != nullptr && s->curentpp() > 0) return true;
  }
  return false;
}

std::uint32_t PetObject::GetAbilityType() const { return petInfo != nullptr ? petInfo->GetFightPet().abilitytype() : 0; }

eFightCampType PetObject::GetCampType() const {
  const FightCamp* camp = petInfo->GetCamp();
  return camp != nullptr ? camp->GetCampType() : eFightCampType::eFCT_Unknown;
}

bool PetObject::IsPlayerCampPet() const { return GetCampType() == fightRoom->GetPlayerCampType(); }

void PetObject::AddHp(std::uint32_t _amount) {
  if (_amount == 0) return;
  pb::FightPet& pet = petInfo->GetFightPet();
  // The 64-bit sum can't wrap, so a large amount still ends at the maximum: 15 + 9 with a maximum
  // of 20 gives 20.
  const std::uint64_t hp = std::uint64_t{pet.hp()} + _amount;
  pet.set_hp(hp > pet.maxhp() ? pet.maxhp() : static_cast<std::uint32_t>(hp));
}

void PetObject::SubHp(std::uint32_t _amount) {
  if (_amount == 0 || IsDeath()) return;
  pb::FightPet& pet = petInfo->GetFightPet();
  // Compared before subtracting, because 5 - 9 would wrap to a huge unsigned number instead of
  // stopping at 0.
  pet.set_hp(pet.hp() < _amount ? 0 : pet.hp() - _amount);
}

void PetObject::RoundInfoUpdate(const pb::FightRoundPetInfo& _round) {
  pb::FightPet& pet = petInfo->GetFightPet();
  pet.set_hp(_round.hp());
  // By position in the lists; a round entry past the record's list has no slot to replace.
  const int n = std::min(_round.petskill_size(), pet.skillinfo_size());
  for (int i = 0; i < n; ++i) {
    const pb::FightPetSkill& from = _round.petskill(i);
    pb::FightPetSkill& to = *pet.mutable_skillinfo(i);
    if (BattleRecordMetadata::HasUnknownFields(from) || BattleRecordMetadata::HasUnknownFields(to)) {
      // Setting the known fields alone would lose unknown ones in the round's entry and keep stale
      // ones in the pet's record; assignment replaces the whole message.
      to = from;
      continue;
    }
    // The record's four fields, without a whole message copy each round.
    to.set_skillindex(from.skillindex());
    to.set_skillid(from.skillid());
    to.set_curentpp(from.curentpp());
    to.set_maxpp(from.maxpp());
  }
  if (statusModule != nullptr) statusModule->SetPetStatus(static_cast<ePetStatus>(_round.petstatus()));
  if (fightStatusModule != nullptr) {
    // Called for an empty list as well, which ends the statuses the pet held.
    fightStatusModule->ReplaceFightStatuses(_round.statusinfos());
  }
  // An empty type list means no change, unlike an empty status list; a filled one replaces the
  // types held so far.
  if (_round.pettype_size() > 0) {
    petAttrType.clear();
    for (const std::uint32_t t : _round.pettype()) petAttrType.push_back(static_cast<ePetAttributeType>(t));
  }
  isPassSelectCommand = _round.ispassselectcommand();
}

std::string PetObject::GetName(bool _withTitle) const {
  const pb::FightPet& pet = petInfo->GetFightPet();
  const PetConfig* species = petInfo->GetPetCfg();
  const std::string name = !pet.petname().empty() ? StringTool::RemoveBBCode(pet.petname())
                                                  : (species != nullptr ? species->Name.value_or("") : std::string());
  if (!_withTitle || IsPlayerCampPet()) return name;
  // A room with an NPC is labelled by that NPC whatever its type, so this test comes before the
  // room types. Types that match none of the branches give the plain name.
  if (const NpcConfig* npc = fightRoom->GetNpcConfig()) {
    return MsgCfgTool::GetMsgCfgFormat("FightInfoUI_NpcPetName", npc->Name.value_or(""), name);
  }
  const eFightRoomType type = fightRoom->GetFightRoomType();
  if (type == eFightRoomType::eFRT_Arena || FightTool::IsPvpType(fightRoom)) {
    return MsgCfgTool::GetMsgCfgFormat("FightInfoUI_PvpPetName", name);
  }
  if (type == eFightRoomType::eFRT_FieldPet) return MsgCfgTool::GetMsgCfgFormat("FightInfoUI_FieldPetName", name);
  return name;
}

std::vector<PetFightStatusValue> PetObject::GetFightStatuses() const {
  std::vector<PetFightStatusValue> out;
  if (fightStatusModule != nullptr) {
    for (const auto& [type, info] : fightStatusModule->GetAllFightStatusInfo()) {
      out.push_back({static_cast<std::uint32_t>(type), info.statusvalue()});
    }
  }
  return out;
}
