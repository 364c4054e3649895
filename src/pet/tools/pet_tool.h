#pragma once
// Small answers about pets that the pet screens, the battle and the line-ups share: display names,
// the shiny type, attribute effectiveness, egg time, nature text and the star and rank sprites.
// Static and main-thread only; every answer reads the loaded tables, so a reloaded table is seen
// at once. A missing record or row gives the empty text (or the neutral answer) rather than an error.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "engine/core/math.h"

#include "config/tables/pet_config.h"

class CharacteristicsConfig;
class PetIconWidget;
class PetInfoByTransform;
namespace engine {
class GameObject;
class Transform;
class UIGrid;
class UIAtlas;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class FightPet;
class MsgPetExtraAttrSystem;
class MsgPetInfo;
}  // namespace pb

enum class ePetSkillEffect : std::int32_t {
  ePSE_Normal = 1,
  ePSE_GoodEffect = 2,
  ePSE_EffectNoGood = 3,
  ePSE_NoEffect = 4,
};

enum class eSkillEffectPos : std::int32_t {
  eSEP_Origin = 0,
  eSEP_Top = 1,
  eSEP_Center = 2,
  eSEP_Foot = 3,
  eSEP_Tail = 4,
  eSEP_Eye = 5,
  eSEP_Mouse = 6,
  eSEP_Hit = 7,
  eSEP_Camera = 8,
  eSEP_Surge = 9,
};

enum class ePetAnimationType : std::int32_t {
  ePAT_Enter = 1,
  ePAT_Die = 2,
};

class PetTool {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;
  using PetCheck = std::function<bool(const pb::MsgPetInfo&)>;
  using PetIconWidgets = std::vector<std::unique_ptr<PetIconWidget>>;

  static ePetType GetPetTypeByMsgPetInfo(const pb::MsgPetInfo* _petInfo);
  static ePetType GetPetTypeByFightPetInfo(const pb::FightPet* _fightPet);

  // The species' name or the nickname without markup, coloured and "+n" marked by the pet's degree
  // when asked to colour.
  static std::string GetPetName(const pb::MsgPetInfo* _petInfo, bool isChangeColor);
  static std::string GetPetName(std::int32_t _petCfgId, const std::string& _nickName, std::uint32_t _degree,
                                bool isChangeColor);
  // The nickname as it is (markup kept), wrapped in the appends and coloured by the species' rank or
  // formatted with defaultColor ("{0}" is the text) when that is given.
  static std::string GetPetName(const pb::MsgPetInfo* _petInfo, const std::string& defaultColor,
                                const std::string& append1, const std::string& append2);

  // The degree's quality text with its "+n"; empty without a record, species or advanced row.
  static std::string GetPetDegreeQualityName(const pb::MsgPetInfo* _petInfo);
  // The held item's name, or the "no item" text.
  static std::string GetCarryItemString(const pb::MsgPetInfo* _petInfo);
  // The abilities' names joined by ",".
  static std::string GetAbilityString(const std::vector<ePetAbilityType>* _abilities);
  static bool IsPetHoldRune(const pb::MsgPetInfo* _petInfo);
  static const pb::MsgPetExtraAttrSystem* GetPetExtraAttrSystem(
      const google::protobuf::RepeatedPtrField<pb::MsgPetExtraAttrSystem>* _systems, std::uint32_t _type);
  // Whether two records share a species; false as soon as a record's species is unknown.
  static bool IsHaveDuplicatePet(const std::vector<const pb::MsgPetInfo*>* _pets);
  // Held items never block a line-up, every pet may be reset and pets make no cry: the answers
  // the callers ask for stay fixed.
  static bool IsHaveDuplicateItem(const std::vector<const pb::MsgPetInfo*>* /*_pets*/) { return false; }
  static bool CanPetReset(std::int32_t /*_container*/, std::uint32_t /*_pos*/) { return true; }
  static void PlayPetCry(std::int32_t /*_petCfgId*/) {}

  // Hours, minutes and seconds an egg still needs; hours go past 24.
  static std::string GetHatchTimeString(const pb::MsgPetInfo* _petInfo);
  static std::string GetCharacteristicsStatsString(const CharacteristicsConfig* _cfg, bool withColor);

  static std::string GetAttributeNameSuffix(ePetAttributeType _type);
  static std::string GetPetAnimString(ePetAnimationType _type);
  // The multipliers of this attribute attacking each defending attribute.
  static std::map<std::uint32_t, float> GetAttrAttackList(ePetAttributeType _type);
  // The multipliers each attacking attribute 1..18 has against this one; a missing row is skipped
  // with an error line.
  static std::map<std::uint32_t, float> GetAttrDefenseList(ePetAttributeType _type);
  static ePetSkillEffect GetPetSkillEffect(std::int32_t _skillId, std::int32_t _targetPetCfgId);
  // The effectiveness class of a damage multiplier (the product of the attribute factors).
  static ePetSkillEffect GetPetSkillEffectByMultiplier(float _multiplier);

  // Where an effect sits on a model: the named child of its "EffectPos" (null when that child is
  // missing), the model itself without "EffectPos", and a new empty object without a model.
  static engine::GameObject* GetPetEffectPosGO(engine::GameObject* _petModel, eSkillEffectPos _pos);

  // A new instance of the species' model for the sex and shininess; its bundle is let go at once
  // (the instance stays). Null without a species row or model.
  static engine::GameObject* CreatePetObjectSkin(std::int32_t _petCfgId, ePetSexType _sex, bool _isShiny);
  // Sets "_Color" on every renderer of the model and below it, inactive ones included.
  static void SetColor(engine::GameObject* _petModel, const engine::Color& _color);

  // The widget setters do nothing for a missing widget.
  static void SetPetDexIcon(engine::UISprite* _sprite, const PetConfig* _petCfg);
  static void SetPetStarSprite(engine::UISprite* _sprite, std::uint32_t _star);
  static void SetPetRankSprite(engine::UISprite* _sprite, std::int32_t _rank, bool full);
  static void SetPetRankSprite(engine::UISprite* _sprite, ePetRank _rank, bool full);
  static void SetPetRankSprite(engine::UISprite* _sprite, const PetConfig* _petCfg, bool full);
  // The atlas of the star and rank sprites, loaded on first use and kept.
  static engine::UIAtlas* GetUI17Atlas();

  // Sprite names: star count 1..30 (clamped) and rank 1..6 (clamped, 6 for myths).
  static const std::string& GetPetStarSpriteName(std::uint32_t _star);
  static const std::string& GetPetRankSpriteName(std::int32_t _rank, bool full);
  static std::int32_t GetPetRankNumber(const PetConfig* _petCfg);

  // Attribute badges: the sprite "PetAttr{n}" of the atlas "FightAttrAtlas", the label the type's
  // name. Nothing for an absent sprite or label.
  static void SetAttrSprite(engine::UISprite* _sprite, ePetAttributeType _type);
  static void SetAttrLabel(engine::UILabel* _label, ePetAttributeType _type);

  // Exactly _limitCount icons in the grid, reusing the list's widgets and copying the template for
  // the rest: the first show the pets (a tap calls _onClick with the pet), the others are empty and
  // do nothing; icons past the limit are hidden and the grid is laid out at once. The map, when
  // given, learns the record of each filled icon's object.
  static void CreatePetIconWidgets(engine::GameObject* _template, engine::UIGrid* _grid, PetIconWidgets& _widgets,
                                   const std::vector<PetInfoPtr>& _pets, const std::function<void(PetInfoPtr)>& _onClick,
                                   std::int32_t _limitCount, bool _isCircle, const PetCheck& _selectCheck = {},
                                   const PetCheck& _banCheck = {},
                                   PetInfoByTransform* _tfMap = nullptr);
  // The same for instance ids, each looked up in the pet store (an id no longer held gives an empty
  // icon in its place).
  static void CreatePetIconWidgets(engine::GameObject* _template, engine::UIGrid* _grid, PetIconWidgets& _widgets,
                                   const std::vector<std::uint64_t>& _petIds,
                                   const std::function<void(PetInfoPtr)>& _onClick, std::int32_t _limitCount,
                                   bool _isCircle, const PetCheck& _selectCheck = {}, const PetCheck& _banCheck = {},
                                   PetInfoByTransform* _tfMap = nullptr);

  static const std::array<std::string, 30> starSpriteNames;
  static const std::array<std::string, 6> rankSpriteNames;
  static const std::array<std::string, 6> rankFullSpriteNames;
};
