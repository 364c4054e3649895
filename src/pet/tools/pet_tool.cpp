/*
 * Turns pet records, species ids and table rows into what a screen shows: coloured names, times,
 * effectiveness classes, sprites, models and rows of icons. Most methods look up the species row
 * first, then a row that depends on it, and leave early with a neutral answer when a link is
 * missing. Names, sprites and icons each have several overloads that convert their input and end
 * in one that does the work. The only state kept between calls is the fixed sprite name arrays and
 * the atlas reference; the rest is read from the config managers on each call.
 */
#include "pet/tools/pet_tool.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "config/framework/string_tool.h"
#include "assets/manager/asset_bundle_mgr.h"
#include "assets/manager/local_asset_mgr.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "core/loop/game_tool.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_myth_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/fight.pb.h"
#include "proto/pet.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

// Five formats with six numbers each fill the 30 places in order, so star s lands at index s - 1:
// star 8 is index 7, the second format with n = 2, "XXXG_lv2". The array size and the upper bound
// 29 in GetPetStarSpriteName both rest on this 5 by 6 layout and must change with it.
std::array<std::string, 30> BuildStarNames() {
  static constexpr const char* kFormats[] = {"XXXG_hui{0}", "XXXG_lv{0}", "XXXG_lan{0}", "XXXG_zi{0}", "XXXG_huang{0}"};
  std::array<std::string, 30> names;
  std::size_t i = 0;
  for (const char* format : kFormats) {
    for (int n = 1; n <= 6; ++n) names[i++] = StringFormat(format, n);
  }
  return names;
}

const PetConfig* Species(std::int32_t id) { return PetConfigMgr::Instance().GetConfig(id); }

// The advanced row of the species' first attribute at the degree; none without attributes.
const PetAdvancedConfig* AdvancedRow(const PetConfig& species, std::uint32_t degree) {
  // Type[0] on an empty list would be undefined, so a species without attributes counts as having
  // no advanced row.
  if (species.Type.empty()) return nullptr;
  return PetAdvancedConfigTool::GetPetAdvancedConfig(species.Type[0], degree);
}

}  // namespace

const std::array<std::string, 30> PetTool::starSpriteNames = BuildStarNames();
// Both rank arrays are indexed by rank - 1 and must keep the same order and length, since
// GetPetRankSpriteName picks from either with one index.
const std::array<std::string, 6> PetTool::rankSpriteNames = {"XXXG_pu", "XXXG_gao", "XXXG_xi",
                                                             "XXXG_shi", "XXXG_chuan", "XXXG_sh"};
const std::array<std::string, 6> PetTool::rankFullSpriteNames = {"XXXG_putong", "XXXG_gaoji", "XXXG_xiyou",
                                                                 "XXXG_shishi", "XXXG_chuanshuo", "XXXG_shenhua"};

ePetType PetTool::GetPetTypeByMsgPetInfo(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetTool, GetPetTypeByMsgPetInfo, _petInfo);
  return _petInfo != nullptr && _petInfo->isshiny() ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
}

ePetType PetTool::GetPetTypeByFightPetInfo(const pb::FightPet* _fightPet) {
  HOTFIX_STATIC_RET(PetTool, GetPetTypeByFightPetInfo, _fightPet);
  return _fightPet != nullptr && _fightPet->isshiny() ? ePetType::ePT_Shiny : ePetType::ePT_Normal;
}

std::string PetTool::GetPetName(const pb::MsgPetInfo* _petInfo, bool isChangeColor) {
  HOTFIX_STATIC_RET(PetTool, GetPetName, _petInfo, isChangeColor);
  if (_petInfo == nullptr) return std::string();
  return GetPetName(static_cast<std::int32_t>(_petInfo->petcfgid()), _petInfo->petname(), _petInfo->degree(), isChangeColor);
}

std::string PetTool::GetPetName(std::int32_t _petCfgId, const std::string& _nickName, std::uint32_t _degree,
                                bool isChangeColor) {
  HOTFIX_STATIC_RET(PetTool, GetPetName, _petCfgId, _nickName, _degree, isChangeColor);
  const PetConfig* species = Species(_petCfgId);
  if (species == nullptr) return std::string();
  // Markup is stripped from the nickname here, so its own colour codes do not mix with the quality
  // colour put around the text below. The table's name is used as it stands, and an unset one
  // gives an empty text.
  const std::string name = !_nickName.empty() ? StringTool::RemoveBBCode(_nickName) : species->Name.value_or("");
  const PetAdvancedConfig* advanced = AdvancedRow(*species, _degree);
  // Without colouring the "+n" is left out as well, so callers that want the plain name get
  // nothing but the name.
  if (advanced == nullptr || !isChangeColor) return name;
  // A sub level of 2 turns "Abc" into "Abc +2"; sub level 0 adds nothing. The mark is added before
  // colouring, so it takes the same colour as the name.
  const std::string text = advanced->SubLevel != 0 ? StringFormat("{0} +{1}", name, advanced->SubLevel) : name;
  return CommonUITool::StringWithQualityColor(text, advanced->Quality);
}

std::string PetTool::GetPetName(const pb::MsgPetInfo* _petInfo, const std::string& defaultColor,
                                const std::string& append1, const std::string& append2) {
  HOTFIX_STATIC_RET(PetTool, GetPetName, _petInfo, defaultColor, append1, append2);
  if (_petInfo == nullptr) return std::string();
  const PetConfig* species = Species(static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (species == nullptr) return std::string();
  const std::string name = !_petInfo->petname().empty() ? _petInfo->petname() : species->Name.value_or("");
  // The degree only decides whether the text is decorated: without an advanced row both appends
  // and the colour are dropped. When there is a row, its quality is not used, and the colour below
  // comes from the species' rank.
  if (AdvancedRow(*species, _petInfo->degree()) == nullptr) return name;
  const std::string text = append1 + name + append2;
  if (defaultColor.empty()) return CommonUITool::StringWithQualityColor(text, static_cast<std::uint32_t>(species->Rank));
  // The colour is a format of ours; the pet's text only fills its slot.
  return StringFormat(defaultColor, text);
}

std::string PetTool::GetHatchTimeString(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetTool, GetHatchTimeString, _petInfo);
  if (_petInfo == nullptr) return std::string();
  const PetConfig* species = Species(static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (species == nullptr) return std::string();
  const std::uint32_t done = _petInfo->hatchpeteggseconds();
  // Both numbers are unsigned, so the comparison must come before the subtraction; an egg past its
  // time would otherwise wrap to a huge remainder instead of 0. With a HatchStep of 4000 and 300
  // done, 3700 seconds remain, shown as 01:01:40.
  const std::uint32_t remaining = done < species->HatchStep ? species->HatchStep - done : 0;
  return StringFormat("{0:00}:{1:00}:{2:00}", remaining / 3600, remaining % 3600 / 60, remaining % 60);
}

std::string PetTool::GetCharacteristicsStatsString(const CharacteristicsConfig* _cfg, bool withColor) {
  HOTFIX_STATIC_RET(PetTool, GetCharacteristicsStatsString, _cfg, withColor);
  if (_cfg == nullptr) return std::string();
  const std::string name = _cfg->Name.value_or("");
  // A zero AddValueType marks a nature that changes nothing; DelValueType is not looked at in that
  // case.
  if (_cfg->AddValueType == 0) {
    const std::string none = MsgCfgTool::GetMsgByMsgId("PetCharacteristics_NoAdd");
    return StringFormat(withColor ? "[000000]{0}: {1}[-]" : "{0}: {1}", name, none);
  }
  // The message keys are made from the attribute numbers, so an AddValueType of 3 asks for
  // "PetFightAttrName_3". Each number in use needs such a message.
  const std::string raised = MsgCfgTool::GetMsgByMsgId(StringFormat("PetFightAttrName_{0}", _cfg->AddValueType));
  const std::string lowered = MsgCfgTool::GetMsgByMsgId(StringFormat("PetFightAttrName_{0}", _cfg->DelValueType));
  if (withColor) {
    // The ten percent is fixed text in both variants and is not read from the row, so a change of
    // the real bonus has to be made here too.
    return StringFormat("[000000]{0}:[-] [118011]{1}+10%[-] [FF0000]{2}-10%[-]", name, raised, lowered);
  }
  return name + ":" + raised + "+10% " + lowered + "-10%";
}

std::string PetTool::GetAttributeNameSuffix(ePetAttributeType _type) {
  HOTFIX_STATIC_RET(PetTool, GetAttributeNameSuffix, _type);
  // The order follows the attribute numbers, which start at 1: type 1 gives "YiBan" and type 18
  // "YaoJing". A new attribute needs its suffix at the end and a higher bound in the check below.
  static constexpr const char* kSuffixes[] = {"YiBan", "GeDou", "FeiXing", "Du",   "DiMain", "YanShi",
                                              "Cong",  "YouLing", "Gang",  "Huo",  "Shui",   "Cao",
                                              "Dian",  "ChaoNengLi", "Bin", "Long", "E",      "YaoJing"};
  const auto n = static_cast<std::int32_t>(_type);
  if (n < 1 || n > 18) return std::string();
  return kSuffixes[n - 1];
}

std::string PetTool::GetPetAnimString(ePetAnimationType _type) {
  HOTFIX_STATIC_RET(PetTool, GetPetAnimString, _type);
  switch (_type) {
    case ePetAnimationType::ePAT_Enter: return "Enter";
    case ePetAnimationType::ePAT_Die: return "Die";
  }
  return std::string();
}

std::map<std::uint32_t, float> PetTool::GetAttrAttackList(ePetAttributeType _type) {
  HOTFIX_STATIC_RET(PetTool, GetAttrAttackList, _type);
  const AttributeConfig* row = AttributeConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_type));
  // The map is returned by value, so a caller may change its list without touching the table.
  return row != nullptr ? row->Value : std::map<std::uint32_t, float>();
}

std::map<std::uint32_t, float> PetTool::GetAttrDefenseList(ePetAttributeType _type) {
  HOTFIX_STATIC_RET(PetTool, GetAttrDefenseList, _type);
  std::map<std::uint32_t, float> list;
  // The table is stored by attacker, so the defender's view is gathered by asking each attacker's
  // row for its factor against this type. The result is keyed by attacker.
  for (std::uint32_t attacker = 1; attacker <= AttributeConfig::kAttributeCount; ++attacker) {
    const AttributeConfig* row = AttributeConfigMgr::Instance().GetConfig(attacker);
    const std::optional<float> factor = row != nullptr ? row->GetFactor(static_cast<std::uint32_t>(_type)) : std::nullopt;
    // A missing row and a row without this factor both end here. The attacker is then absent from
    // the list, so callers must not count on finding all the keys.
    if (!factor) {
      ELOG_ERROR("attribute table: no factor of attacking type {} against {}", attacker, static_cast<std::int32_t>(_type));
      continue;
    }
    list.emplace(attacker, *factor);
  }
  return list;
}

ePetSkillEffect PetTool::GetPetSkillEffect(std::int32_t _skillId, std::int32_t _targetPetCfgId) {
  HOTFIX_STATIC_RET(PetTool, GetPetSkillEffect, _skillId, _targetPetCfgId);
  const SkillConfig* skill = SkillConfigMgr::Instance().GetConfig(_skillId);
  const PetConfig* target = Species(_targetPetCfgId);
  if (skill == nullptr || target == nullptr) return ePetSkillEffect::ePSE_Normal;
  const AttributeConfig* row = AttributeConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(skill->Type));
  if (row == nullptr) return ePetSkillEffect::ePSE_Normal;
  float m = 1.0f;
  // A target with two attributes takes the product of both factors: 2 and 0.5 give 1, a normal
  // hit, while 2 and 2 give 4, a good one. One factor of 0 makes the whole product 0. A missing
  // factor counts as 1 and leaves the product as it was.
  for (const ePetAttributeType t : target->Type) m *= row->GetFactor(static_cast<std::uint32_t>(t)).value_or(1.0f);
  return GetPetSkillEffectByMultiplier(m);
}

ePetSkillEffect PetTool::GetPetSkillEffectByMultiplier(float m) {
  // The products are floats, so 1 and 0 are matched within 0.01 rather than exactly; 1.005 is
  // still normal.
  if (std::fabs(m - 1.0f) < 0.01f) return ePetSkillEffect::ePSE_Normal;
  // This has to come before the test for less than 1, which would otherwise class an immune target
  // as merely a poor one.
  if (std::fabs(m) < 0.01f) return ePetSkillEffect::ePSE_NoEffect;
  if (m < 1.0f) return ePetSkillEffect::ePSE_EffectNoGood;
  if (m > 1.0f) return ePetSkillEffect::ePSE_GoodEffect;
  // Reached only by NaN, for which each comparison above is false.
  return ePetSkillEffect::ePSE_Normal;
}

engine::GameObject* PetTool::GetPetEffectPosGO(engine::GameObject* _petModel, eSkillEffectPos _pos) {
  HOTFIX_STATIC_RET(PetTool, GetPetEffectPosGO, _petModel, _pos);
  // Indexed by the value of eSkillEffectPos, 0 to 9, so the names must stay in the enum's order;
  // they are also the child names a model must have under "EffectPos".
  static constexpr const char* kAnchors[] = {"Origin", "Top", "Center", "Foot", "Tail",
                                             "Eye",    "Mouse", "Hit",  "Camera", "Surge"};
  // Each call without a model makes another object, which nothing here keeps or destroys; that is
  // left to the caller.
  if (_petModel == nullptr) return engine::GameObject::Create("GameObject");
  engine::Transform* anchors = _petModel->transform()->Find("EffectPos");
  if (anchors == nullptr) {
    ELOG_ERROR("pet model {} has no EffectPos", _petModel->name());
    // This fallback comes before the position is checked, so a model without "EffectPos" is
    // returned even for a position out of range.
    return _petModel;
  }
  const auto index = static_cast<std::int32_t>(_pos);
  if (index < 0 || index > 9) return nullptr;
  engine::Transform* anchor = anchors->Find(kAnchors[index]);
  return anchor != nullptr ? anchor->gameObject() : nullptr;
}

const std::string& PetTool::GetPetStarSpriteName(std::uint32_t _star) {
  // Zero is handled apart because 0 - 1 wraps to the largest unsigned value, which min would turn
  // into index 29, the highest star. Stars 0 and 1 both give index 0, and 30 or more gives 29.
  const std::uint32_t index = _star == 0 ? 0u : std::min(_star - 1u, 29u);
  return starSpriteNames[index];
}

const std::string& PetTool::GetPetRankSpriteName(std::int32_t _rank, bool full) {
  // Ranks outside 1 to 6 take the nearest end: 0 gives index 0 and 9 gives index 5.
  const auto index = static_cast<std::size_t>(std::clamp(_rank - 1, 0, 5));
  return full ? rankFullSpriteNames[index] : rankSpriteNames[index];
}

std::int32_t PetTool::GetPetRankNumber(const PetConfig* _petCfg) {
  if (_petCfg == nullptr) return 1;
  // The myth test goes first and overrides the row's own Rank, which is how such a species reaches
  // the sixth sprite.
  return PetMythTool::IsMyth(_petCfg) ? 6 : static_cast<std::int32_t>(_petCfg->Rank);
}

void PetTool::SetAttrSprite(engine::UISprite* _sprite, ePetAttributeType _type) {
  HOTFIX_STATIC_VOID(PetTool, SetAttrSprite, _sprite, _type);
  if (_sprite == nullptr) return;
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, "FightAttrAtlas",
                                                    "PetAttr" + std::to_string(static_cast<std::int32_t>(_type)));
}

void PetTool::SetAttrLabel(engine::UILabel* _label, ePetAttributeType _type) {
  HOTFIX_STATIC_VOID(PetTool, SetAttrLabel, _label, _type);
  if (_label != nullptr) _label->SetText(MsgCfgTool::GetAttributeTypeName(_type));
}
std::string PetTool::GetPetDegreeQualityName(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetTool, GetPetDegreeQualityName, _petInfo);
  if (_petInfo == nullptr) return std::string();
  const PetConfig* species = Species(static_cast<std::int32_t>(_petInfo->petcfgid()));
  const PetAdvancedConfig* advanced = species != nullptr ? AdvancedRow(*species, _petInfo->degree()) : nullptr;
  if (advanced == nullptr) return std::string();
  return CommonUITool::GetQuailtyPlusNumberString(advanced->Quality, advanced->SubLevel);
}

std::string PetTool::GetCarryItemString(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetTool, GetCarryItemString, _petInfo);
  if (_petInfo == nullptr) return std::string();
  const std::uint32_t item = _petInfo->carryitemid();
  // An id whose row is gone from the item table is treated like no item, so GetItemName is asked
  // only for ids known to the table.
  if (item != 0 && ItemConfigMgr::Instance().GetConfig(item) != nullptr) return ItemConfigMgr::GetItemName(item);
  return MsgCfgTool::GetMsgByMsgId("NpcFightUI_NoRecommendAttr");
}

std::string PetTool::GetAbilityString(const std::vector<ePetAbilityType>* _abilities) {
  HOTFIX_STATIC_RET(PetTool, GetAbilityString, _abilities);
  if (_abilities == nullptr) return std::string();
  std::string text;
  for (std::size_t i = 0; i < _abilities->size(); ++i) {
    const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig((*_abilities)[i]);
    // The comma depends on the position alone, so an ability without a row leaves an empty place:
    // a known, an unknown and a known one read "A,,C".
    if (i > 0) text += ",";
    if (row != nullptr) text += row->Name.value_or("");
  }
  return text;
}

bool PetTool::IsPetHoldRune(const pb::MsgPetInfo* _petInfo) {
  return _petInfo != nullptr && _petInfo->runedata_size() > 0;
}

const pb::MsgPetExtraAttrSystem* PetTool::GetPetExtraAttrSystem(
    const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _systems, std::uint32_t _type) {
  if (_systems == nullptr) return nullptr;
  for (const pb::MsgPetExtraAttrSystem& system : *_systems) {
    // The first entry of the type wins. The pointer leads into the caller's list, so it is good
    // only while that list and its entry live.
    if (system.extraattrtype() == _type) return &system;
  }
  return nullptr;
}

bool PetTool::IsHaveDuplicatePet(const std::vector<const pb::MsgPetInfo*>* _pets) {
  HOTFIX_STATIC_RET(PetTool, IsHaveDuplicatePet, _pets);
  if (_pets == nullptr) return false;
  std::vector<std::uint32_t> seen;
  for (const pb::MsgPetInfo* pet : *_pets) {
    // Order matters here: species 1, 1, unknown answers true because the pair is met first, while
    // 1, unknown, 1 answers false.
    if (pet == nullptr || Species(static_cast<std::int32_t>(pet->petcfgid())) == nullptr) return false;
    if (std::find(seen.begin(), seen.end(), pet->petcfgid()) != seen.end()) return true;
    seen.push_back(pet->petcfgid());
  }
  return false;
}

engine::GameObject* PetTool::CreatePetObjectSkin(std::int32_t _petCfgId, ePetSexType _sex, bool _isShiny) {
  HOTFIX_STATIC_RET(PetTool, CreatePetObjectSkin, _petCfgId, _sex, _isShiny);
  const PetConfig* species = Species(_petCfgId);
  if (species == nullptr) return nullptr;
  const std::string resource = species->ResourceName.value_or("");
  const std::string bundle = "model/sprite/" + resource;
  // The handle is a local that outlives the Instantiate call, so the bytes it lends stay valid
  // while the model is built. The bundle is unloaded after that, and also when loading failed.
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadPet(resource, _isShiny, static_cast<std::int32_t>(_sex));
  engine::GameObject* model = asset ? engine::UITemplate::Instantiate(asset->bytes(), nullptr, bundle) : nullptr;
  // The instance holds all it needs; the bundle is not kept open for it.
  AssetBundleMgr::Instance().Unload(bundle, false);
  if (model == nullptr) ELOG_WARN("pet {}: no model in {}", _petCfgId, bundle);
  return model;
}

void PetTool::SetColor(engine::GameObject* _petModel, const engine::Color& _color) {
  HOTFIX_STATIC_VOID(PetTool, SetColor, _petModel, _color);
  if (_petModel == nullptr) return;
  for (engine::Renderer* r : _petModel->GetComponentsInChildren<engine::Renderer>(true)) {
    // Renderers without a material are skipped first, since the result of material() below is used
    // without a null check.
    if (r->sharedMaterial() == nullptr) continue;
    r->material()->SetColor("_Color", _color);
  }
}

void PetTool::SetPetDexIcon(engine::UISprite* _sprite, const PetConfig* _petCfg) {
  if (_sprite == nullptr || _petCfg == nullptr) return;
  CommonUITool::SetPetSprite(_sprite, static_cast<std::uint32_t>(_petCfg->ID));
}

engine::UIAtlas* PetTool::GetUI17Atlas() {
  static engine::ObjectRef<engine::UIAtlas> atlas;
  // The reference is tested on each call, so a load that gave nothing is tried again next time.
  // Which of the two atlases is used is settled at the moment of loading; a later change of
  // VaskLaunchRunning does not swap one already held.
  if (!atlas) {
    atlas = LocalAssetMgr::Instance().LoadAtlas(UIFrameworkHooks::Instance().VaskLaunchRunning() ? "VaskAtlas1" : "UI17Atlas");
  }
  return atlas.Get();
}

// Star pictures differ in width with their count, so the sprite takes its picture's size; the scale
// a screen gave it stays.
void PetTool::SetPetStarSprite(engine::UISprite* _sprite, std::uint32_t _star) {
  HOTFIX_STATIC_VOID(PetTool, SetPetStarSprite, _sprite, _star);
  if (_sprite == nullptr) return;
  _sprite->SetAtlas(GetUI17Atlas());
  _sprite->spriteName = GetPetStarSpriteName(_star);
  engine::Transform* t = _sprite->gameObject()->transform();
  // The size can only be fitted once atlas and sprite name are set, so MakePixelPerfect follows
  // both. The scale is read before it and written back after, which keeps the screen's value
  // whatever that call does to it.
  const engine::Vector3 scale = t->localScale();
  _sprite->MakePixelPerfect();
  t->SetLocalScale(scale);
}

void PetTool::SetPetRankSprite(engine::UISprite* _sprite, std::int32_t _rank, bool full) {
  HOTFIX_STATIC_VOID(PetTool, SetPetRankSprite_0, _sprite, _rank, full);
  if (_sprite == nullptr) return;
  _sprite->SetAtlas(GetUI17Atlas());
  _sprite->spriteName = GetPetRankSpriteName(_rank, full);
}

// Passes the enum's number on as it is; the myth rule applies only in the overload that takes a
// species row.
void PetTool::SetPetRankSprite(engine::UISprite* _sprite, ePetRank _rank, bool full) {
  SetPetRankSprite(_sprite, static_cast<std::int32_t>(_rank), full);
}

void PetTool::SetPetRankSprite(engine::UISprite* _sprite, const PetConfig* _petCfg, bool full) {
  // Without this check GetPetRankNumber would answer 1 for null and the sprite would show the
  // lowest rank; instead it keeps its present picture.
  if (_petCfg == nullptr) return;
  SetPetRankSprite(_sprite, GetPetRankNumber(_petCfg), full);
}

void PetTool::CreatePetIconWidgets(engine::GameObject* _template, engine::UIGrid* _grid, PetIconWidgets& _widgets,
                                   const std::vector<PetInfoPtr>& _pets, const std::function<void(PetInfoPtr)>& _onClick,
                                   std::int32_t _limitCount, bool _isCircle, const PetCheck& _selectCheck,
                                   const PetCheck& _banCheck,
                                   PetInfoByTransform* _tfMap) {
  // A negative limit becomes 0 before the unsigned conversion; then no icon is made and the
  // existing ones are all hidden.
  const std::size_t limit = _limitCount > 0 ? static_cast<std::size_t>(_limitCount) : 0;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (std::size_t i = 0; i < limit; ++i) {
    // Since i rises by one and each pass adds at most one widget, the list is exactly i long here,
    // and the new widget lands at index i.
    if (i >= _widgets.size()) {
      engine::GameObject* parent = _grid != nullptr ? _grid->gameObject() : nullptr;
      engine::GameObject* go = _template != nullptr ? GameTool::AddChild(parent, _template) : nullptr;
      if (go == nullptr) {
        ELOG_WARN("PetTool::CreatePetIconWidgets: no icon template to copy");
        // Widgets made so far stay in the list for the next call, but the grid is not laid out on
        // this path.
        return;
      }
      // The shape is given only at creation, so a reused widget keeps the one it was made with,
      // whatever _isCircle says now.
      _widgets.push_back(std::make_unique<PetIconWidget>(go, _isCircle));
    }
    PetIconWidget& widget = *_widgets[i];
    widget.SetVisible(true);
    engine::GameObject* root = widget.GetGameObject();
    // A null entry is treated like a place past the end of the list: it takes up its icon and
    // leaves it empty, so later pets do not move up.
    if (i < _pets.size() && _pets[i] != nullptr) {
      const PetInfoPtr& pet = _pets[i];
      // Entries are only added or overwritten here, never removed, so the contents of a map used
      // again are the caller's concern.
      if (_tfMap != nullptr && root != nullptr) (*_tfMap)[root->transform()] = pet;
      // Each check is tested before it is called because calling an empty std::function throws; a
      // check that was not given counts as false.
      widget.RefreshCustom(pet, _selectCheck && _selectCheck(*pet), _banCheck && _banCheck(*pet));
      if (root != nullptr) {
        // The handler copies the shared pointer and the callback, so the record stays alive until
        // the tap, even after the caller's list is gone.
        tools.SetButtonEvent(root, "", [pet, _onClick] {
          if (_onClick) _onClick(pet);
        });
      }
    } else {
      // A reused icon may still carry the handler of the pet it showed before, so an empty one is
      // set in its place.
      if (root != nullptr) tools.SetButtonEvent(root, "", [] {});
      widget.Clear();
    }
  }
  // Surplus widgets are hidden, not destroyed, so a later call with a higher limit shows them
  // again. This runs before Reposition, so the layout sees the final visibility.
  for (std::size_t i = limit; i < _widgets.size(); ++i) _widgets[i]->SetVisible(false);
  if (_grid != nullptr) _grid->Reposition();
}

void PetTool::CreatePetIconWidgets(engine::GameObject* _template, engine::UIGrid* _grid, PetIconWidgets& _widgets,
                                   const std::vector<std::uint64_t>& _petIds,
                                   const std::function<void(PetInfoPtr)>& _onClick, std::int32_t _limitCount,
                                   bool _isCircle, const PetCheck& _selectCheck, const PetCheck& _banCheck,
                                   PetInfoByTransform* _tfMap) {
  std::vector<PetInfoPtr> pets;
  pets.reserve(_petIds.size());
  // A lookup without a result is pushed as well, which keeps icon i in step with id i. The list
  // itself may end with this call, since the tap handlers hold their own pointers.
  for (const std::uint64_t id : _petIds) pets.push_back(PetMgr::Instance().GetPetInfoByPetId(id));
  CreatePetIconWidgets(_template, _grid, _widgets, pets, _onClick, _limitCount, _isCircle, _selectCheck, _banCheck, _tfMap);
}
