#pragma once
// Stateless display helpers that fill a sprite, a label or a bar from game data. Each does
// nothing when its sprite, label or bar is absent.
#include <array>
#include <cstdint>
#include <string>

#include "config/tables/store_config.h"
#include "engine/core/math.h"

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class CommonUITool {
 public:
  static constexpr std::array<const char*, 5> QualityName = {"Normal", "Rare", "Unique", "Legend", "Secret"};
  // Above it a pet's experience reads "MAX".
  static constexpr std::uint32_t kMaxPetLevel = 99;

  static void SetCurrencyType(engine::UISprite* sprite, eCurrencyType type);
  static void SetPetSkillPowerLabel(engine::UILabel* label, std::int32_t power);
  static void SetPetSkillAccuracyLabel(engine::UILabel* label, std::int32_t accuracy);
  static void SetPetSkillCategorySprite(engine::UISprite* sprite, std::int32_t damageClass);
  static void SetPetSkillAttrLabel(engine::UILabel* label, std::int32_t attributeType);
  static void SetPetSexSprite(engine::UISprite* sprite, std::int32_t sex);
  static void SetPetSexNewSprite(engine::UISprite* sprite, std::int32_t sex);
  static void SetPetStatusSprite(engine::UISprite* sprite, std::int32_t status);
  static void SetPetDeathDeathSprite(engine::UISprite* sprite);
  static void SetPetSprite(engine::UISprite* sprite, std::uint32_t petCfgId);
  static void SetPetEggSprite(engine::UISprite* sprite);
  static void SetItemSprite(engine::UISprite* sprite, std::uint32_t itemId);
  static void SetPlayerHeadSprite(engine::UISprite* sprite, std::uint32_t headId);
  static void SetStylishSprite(engine::UISprite* sprite, std::int32_t roleType, std::int32_t stylishType, std::uint32_t param);
  static void SetPlayerVipSprite(engine::UISprite* sprite, std::uint32_t vipType);
  static void SetPetExpLabel(engine::UILabel* label, std::uint32_t curLv, std::uint32_t exp, std::uint32_t petId);
  static void SetPetExpBar(engine::UIProgressBar* bar, std::uint32_t curLv, std::uint32_t exp, std::uint32_t petId);

  static engine::Color GetQuailtyColor(std::uint32_t quality);
  // "[RRGGBBAA]text[-]"; the empty text for a quality outside 1..6.
  static std::string StringWithQualityColor(const std::string& text, std::uint32_t quality);
  static std::string StringWithQualityColorBlack(const std::string& text, std::uint32_t quality);
  static std::string GetQuailtyPlusNumberString(std::uint32_t quality, std::uint32_t number);
  static void SetQualitySprite(engine::UISprite* sprite, std::uint32_t quality);
};
