#include "ui/dialog/common_ui_tool.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

namespace {

constexpr const char* kQualityCodes[] = {"FFFFFFFF", "31E3A7FF", "33B5FFFF", "F660FFFF", "FF8C4DFF", "FF5E5FFF"};

const char* QualityCode(std::uint32_t quality) {
  return quality >= 1 && quality <= 6 ? kQualityCodes[quality - 1] : nullptr;
}

void SetSprite(engine::UISprite* sprite, const std::string& atlas, const std::string& name) {
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(sprite, atlas, name);
}

void SetShown(engine::UISprite* sprite, bool shown) { sprite->gameObject()->SetActive(shown); }

// The experience of a pet's level, from the level table row of its levelling rate.
std::optional<std::uint32_t> LevelExp(std::uint32_t curLv, std::uint32_t petId) {
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petId));
  if (pet == nullptr) return std::nullopt;
  const std::uint32_t rate = UIFrameworkHooks::Instance().VestPack() ? 1u : pet->LevelingRate;
  const LevelConfig* level = LevelConfigMgr::Instance().GetConfig(rate);
  if (level == nullptr || curLv >= level->Exp.size()) return std::nullopt;
  return level->Exp[curLv];
}

}  // namespace

void CommonUITool::SetCurrencyType(engine::UISprite* sprite, eCurrencyType type) {
  HOTFIX_STATIC_VOID(CommonUITool, SetCurrencyType, sprite, type);
  if (sprite == nullptr) return;
  auto& hooks = UIDialogHooks::Instance();
  auto festival = [&](const std::function<std::string()>& name) {
    const std::string festivalName = name ? name() : "";
    SetSprite(sprite, "HotfixAtlas", festivalName);
    // The running festival names these icons; a name the script atlas lacks keeps the missing look.
    if (sprite->atlas && !sprite->isValid()) ELOG_WARN("currency icon: the script atlas has no sprite {}", festivalName);
  };
  const char* name = nullptr;
  switch (type) {
    case eCurrencyType::eCT_Gold: name = "Gold"; break;
    case eCurrencyType::eCT_Diamond: name = "Diamond"; break;
    case eCurrencyType::eCT_PvpLeaguePoint: name = "Pvp_StorePoint"; break;
    case eCurrencyType::eCT_ArenaPoint: name = "Arena_StorePoint"; break;
    case eCurrencyType::eCT_LotteryEggPoint: name = "LotteryEggPoint"; break;
    case eCurrencyType::eCT_CrossPvpPoint: name = "CrossServCoin"; break;
    case eCurrencyType::eCT_FestivalPointRMB: festival(hooks.festivalPayRMBSprite); return;
    case eCurrencyType::eCT_ConsortiaPoint: name = "ConsortiaCoin"; break;
    case eCurrencyType::eCT_LendaryPoint: name = "LendaryPoint"; break;
    case eCurrencyType::eCT_ConsortiaSciTechPoint: name = "SciTechPoint"; break;
    case eCurrencyType::eCT_FestivalPointFree: festival(hooks.festivalPayFreeSprite); return;
    case eCurrencyType::eCT_LotteryStorePoint: name = "Icon_Item_Lotteryegg"; break;
    case eCurrencyType::eCT_WarToken: name = "Lmzl_Coin"; break;
    case eCurrencyType::eCT_Stylish: name = "Item_ZhuangshiCoin"; break;
    case eCurrencyType::eCT_None: break;
  }
  sprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas("UI1Atlas"));
  if (name != nullptr) sprite->spriteName = name;
}

void CommonUITool::SetPetSkillPowerLabel(engine::UILabel* label, std::int32_t power) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSkillPowerLabel, label, power);
  if (label != nullptr) label->SetText(power < 0 ? "-" : std::to_string(power));
}

void CommonUITool::SetPetSkillAccuracyLabel(engine::UILabel* label, std::int32_t accuracy) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSkillAccuracyLabel, label, accuracy);
  if (label != nullptr) label->SetText(accuracy < 0 ? "-" : std::to_string(accuracy) + "%");
}

void CommonUITool::SetPetSkillCategorySprite(engine::UISprite* sprite, std::int32_t damageClass) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSkillCategorySprite, sprite, damageClass);
  if (sprite != nullptr) SetSprite(sprite, "UI1Atlas", "MoveCategory" + std::to_string(damageClass));
}

void CommonUITool::SetPetSkillAttrLabel(engine::UILabel* label, std::int32_t attributeType) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSkillAttrLabel, label, attributeType);
  if (label == nullptr) return;
  auto* child = EngineExtends::GetChildControl<engine::UISprite>(label->gameObject(), "NewSprite");
  if (child == nullptr) return;
  label->SetText(MsgCfgTool::GetMsgByMsgId("AttributeNameType_" + std::to_string(attributeType)));
  SetSprite(child, "FightAttrAtlas", "Petxy" + std::to_string(attributeType));
}

void CommonUITool::SetPetSexSprite(engine::UISprite* sprite, std::int32_t sex) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSexSprite, sprite, sex);
  if (sprite == nullptr) return;
  SetShown(sprite, false);
  if (sex == 1) {
    sprite->SetDimensions(38, 40);
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, 10001);
  } else if (sex == 2) {
    sprite->SetDimensions(30, 44);
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, 10002);
  } else {
    return;
  }
  SetShown(sprite, true);
}

void CommonUITool::SetPetSexNewSprite(engine::UISprite* sprite, std::int32_t sex) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSexNewSprite, sprite, sex);
  if (sprite == nullptr) return;
  SetShown(sprite, false);
  if (sex != 1 && sex != 2) return;
  // The headless atlas holds no pixel sizes: the sprite keeps its authored size.
  SetSprite(sprite, "UI11Atlas", sex == 1 ? "Fight_Player_male" : "Fight_Player_female");
  SetShown(sprite, true);
}

void CommonUITool::SetPetStatusSprite(engine::UISprite* sprite, std::int32_t status) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetStatusSprite, sprite, status);
  if (sprite == nullptr) return;
  if (status == 0) {
    SetShown(sprite, false);
    return;
  }
  auto* label = EngineExtends::GetChildControl<engine::UILabel>(sprite->gameObject(), "StatusLabel");
  if (label == nullptr) return;
  sprite->spriteName = "Status" + std::to_string(std::min(status, 5));
  label->SetText(MsgCfgTool::GetMsgByMsgId("PetStatus_" + std::to_string(status)));
  SetShown(sprite, true);
}

void CommonUITool::SetPetDeathDeathSprite(engine::UISprite* sprite) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetDeathDeathSprite, sprite);
  if (sprite == nullptr) return;
  auto* label = EngineExtends::GetChildControl<engine::UILabel>(sprite->gameObject(), "StatusLabel");
  if (label == nullptr) return;
  sprite->spriteName = "Status6";
  label->SetText(MsgCfgTool::GetMessage("PetFaint"));
  SetShown(sprite, true);
}

void CommonUITool::SetPetSprite(engine::UISprite* sprite, std::uint32_t petCfgId) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetSprite, sprite, petCfgId);
  if (sprite == nullptr) return;
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petCfgId));
  if (pet == nullptr) return;
  SetSprite(sprite, pet->AtlasName.value_or(""), pet->ResourceName.value_or(""));
}

void CommonUITool::SetPetEggSprite(engine::UISprite* sprite) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetEggSprite, sprite);
  if (sprite != nullptr) SetSprite(sprite, "UI1Atlas", "PetEgg");
}

void CommonUITool::SetItemSprite(engine::UISprite* sprite, std::uint32_t itemId) {
  HOTFIX_STATIC_VOID(CommonUITool, SetItemSprite, sprite, itemId);
  if (sprite == nullptr) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(itemId);
  if (item == nullptr) return;
  UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, item->AtlasId);
}

void CommonUITool::SetPlayerHeadSprite(engine::UISprite* sprite, std::uint32_t headId) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPlayerHeadSprite, sprite, headId);
  if (sprite == nullptr) return;
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    SetSprite(sprite, "VaskAtlas1", "role" + std::to_string(headId == 0 ? 3u : headId));
  } else {
    UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(sprite, static_cast<std::int32_t>(headId == 0 ? 60003u : headId + 60000u));
  }
}

void CommonUITool::SetStylishSprite(engine::UISprite* sprite, std::int32_t roleType, std::int32_t stylishType,
                                    std::uint32_t param) {
  HOTFIX_STATIC_VOID(CommonUITool, SetStylishSprite, sprite, roleType, stylishType, param);
  if (sprite == nullptr) return;
  auto& name = UIDialogHooks::Instance().stylishSpriteName;
  SetSprite(sprite, "StylishAtlas", name ? name(roleType, stylishType, param) : std::string());
}

void CommonUITool::SetPlayerVipSprite(engine::UISprite* sprite, std::uint32_t) {
  if (sprite != nullptr) SetShown(sprite, false);
}

void CommonUITool::SetPetExpLabel(engine::UILabel* label, std::uint32_t curLv, std::uint32_t exp, std::uint32_t petId) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetExpLabel, label, curLv, exp, petId);
  if (label == nullptr) return;
  if (curLv > kMaxPetLevel) {
    label->SetText("MAX");
    return;
  }
  if (const std::optional<std::uint32_t> need = LevelExp(curLv, petId)) {
    label->SetText(std::to_string(exp) + "/" + std::to_string(*need));
  }
}

void CommonUITool::SetPetExpBar(engine::UIProgressBar* bar, std::uint32_t curLv, std::uint32_t exp, std::uint32_t petId) {
  HOTFIX_STATIC_VOID(CommonUITool, SetPetExpBar, bar, curLv, exp, petId);
  if (bar == nullptr) return;
  if (curLv > kMaxPetLevel) {
    bar->SetValue(1.0f);
    return;
  }
  if (const std::optional<std::uint32_t> need = LevelExp(curLv, petId)) {
    bar->SetValue(*need == 0 ? 1.0f : static_cast<float>(exp) / static_cast<float>(*need));
  }
}

engine::Color CommonUITool::GetQuailtyColor(std::uint32_t quality) {
  HOTFIX_STATIC_RET(CommonUITool, GetQuailtyColor, quality);
  static const engine::Color colors[] = {
      {1.0f, 1.0f, 1.0f, 1.0f},
      {0x31 / 255.0f, 0xE3 / 255.0f, 0xA7 / 255.0f, 1.0f},
      {0x33 / 255.0f, 0xB5 / 255.0f, 1.0f, 1.0f},
      {0xF6 / 255.0f, 0x60 / 255.0f, 1.0f, 1.0f},
      {1.0f, 0x8C / 255.0f, 0x4D / 255.0f, 1.0f},
      {1.0f, 0x5E / 255.0f, 0x5F / 255.0f, 1.0f},
  };
  return quality >= 1 && quality <= 6 ? colors[quality - 1] : engine::Color::white();
}

std::string CommonUITool::StringWithQualityColor(const std::string& text, std::uint32_t quality) {
  HOTFIX_STATIC_RET(CommonUITool, StringWithQualityColor, text, quality);
  const char* code = QualityCode(quality);
  return code == nullptr ? std::string() : std::string("[") + code + "]" + text + "[-]";
}

std::string CommonUITool::StringWithQualityColorBlack(const std::string& text, std::uint32_t quality) {
  HOTFIX_STATIC_RET(CommonUITool, StringWithQualityColorBlack, text, quality);
  return StringWithQualityColor(text, quality);
}

std::string CommonUITool::GetQuailtyPlusNumberString(std::uint32_t quality, std::uint32_t number) {
  HOTFIX_STATIC_RET(CommonUITool, GetQuailtyPlusNumberString, quality, number);
  std::string text = MsgCfgTool::GetMessage("Quality" + std::to_string(quality));
  if (number != 0) text += fmt::format("+{}", number);
  return StringWithQualityColor(text, quality);
}

void CommonUITool::SetQualitySprite(engine::UISprite* sprite, std::uint32_t quality) {
  HOTFIX_STATIC_VOID(CommonUITool, SetQualitySprite, sprite, quality);
  if (sprite == nullptr) return;
  const std::uint32_t index = quality == 0 ? 0u : std::min(quality - 1u, 4u);
  SetSprite(sprite, "UI1Atlas", QualityName[index]);
}
