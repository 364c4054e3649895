#include "tools/localserver/core/server/server_tables.h"

#include <fstream>
#include <iterator>

#include "config/framework/config_cut_check.h"
#include "config/tables/achievement_config.h"
#include "config/tables/character_config.h"
#include "config/tables/expedition_config.h"
#include "config/tables/forest_config.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"

void ServerTables::NotLoaded(std::string_view reader, const std::string& path, const char* why) {
  {
    std::lock_guard lock(mutex);
    if (!reported.insert(std::string(reader) + "|" + Utf8::ToLowerAscii(path)).second) return;
  }
  ELOG_WARN("localserver: {} reads no {} table: {}", reader, path, why);
}

void ServerTables::CheckFiles() const {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(source.Root(), ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != ".txt") continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw std::runtime_error("table " + it->path().string() + " cannot be read");
    if (const auto line = FindCutTableRow(text, ConfigUtility::FIELD_LINE)) {
      throw std::runtime_error("table " + it->path().string() + " line " + std::to_string(*line) +
                               ": the row's cells do not match the header's (cut short or damaged)");
    }
  }
  if (ec) throw std::runtime_error("tables folder " + source.Root().string() + " cannot be read: " + ec.message());
}

void CheckServerTables(ServerTables& t) {
  t.CheckFiles();
  t.Preload<std::string, ConstValueConfig>("ConstValue");
  t.Preload<uint32_t, ItemConfig>("Item");
  t.Preload<int32_t, SkillConfig>("Skill");
  t.Preload<uint32_t, StatusConfig>("Status");
  t.Preload<int32_t, PetConfig>("pet");
  t.Preload<uint32_t, CharacterConfig>("Character");
  t.Preload<uint32_t, AttributeConfig>("Attribute");
  t.Preload<uint32_t, CharacteristicsConfig>("Characteristics");
  t.Preload<uint32_t, PetEvolutionConfig>("petevolution");
  t.Preload<std::uint32_t, PetIntimacyConfig>("PetIntimacy");
  t.Preload<ePetRank, PetWashCharacterConfig>("PetWashCharacter");
  t.Preload<std::uint32_t, PetStarConfig>("PetStar");
  t.Preload<std::uint32_t, PetUpStarLvConfig>("PetUpStarLv");
  t.Preload<std::uint32_t, PetAdvancedConfig>("PetAdvanced");
  t.Preload<std::uint32_t, PetAdvancedCompositeConfig>("PetAdvancedComposite");
  t.Preload<uint32_t, PetAdvancedPromotionConfig>("PetAdvancedPromotion");
  t.Preload<std::uint32_t, PetTrainConfig>("PetTrain");
  t.Preload<std::uint32_t, PetTrainItemConfig>("PetTrainItem");
  t.Preload<std::uint32_t, PetTrainBreakConfig>("PetTrainBreak");
  t.Preload<uint32_t, PetConvertConfig>("petconvert");
  t.Preload<uint32_t, RuneConfig>("Rune");
  t.Preload<uint32_t, RuneCapsuleConfig>("lottery/runecapsule");
  t.Preload<int32_t, SceneConfig>("scene/scene");
  t.Preload<int32_t, ConveyConfig>("scene/convey");
  t.Preload<uint32_t, PetAreaConfig>("scene/petarea");
  t.Preload<uint32_t, PetAreaPetConfig>("scene/petareapet");
  t.Preload<uint32_t, ScenePetConfig>("scene/scenepet");
  t.Preload<uint32_t, FishAreaConfig>("scene/fisharea");
  t.Preload<uint32_t, BerrySoftSoilConfig>("scene/berrysoftsoil");
  t.Preload<uint32_t, ScenePositionConfig>("sceneposition");
  t.Preload<uint32_t, WorldMapConfig>("worldmap");
  t.Preload<uint32_t, HuntingDayAreaPetConfig>("hunting/huntingdayareapet");
  t.Preload<uint32_t, HuntingAreaConfig>("hunting/huntingarea");
  t.Preload<ePetRank, HuntingQuickCatchConfig>("HuntingQuickCatch");
  t.Preload<uint32_t, EvolveStoneZoneConfig>("evolvestonezone");
  t.Preload<uint32_t, GiftBagConfig>("giftbag");
  t.Preload<std::uint32_t, ChooseRewardConfig>("reward/choosereward");
  t.Preload<std::uint32_t, FunctionUnlockConfig>("FunctionUnlock");
  t.Preload<std::uint32_t, BikeConfig>("Bike");
  t.Preload<std::uint32_t, StylishConfig>("Stylish");
  t.Preload<std::uint32_t, StylishStoreConfig>("stylishstore");
  t.Preload<std::uint32_t, CommonStoreConfig>("commonstore");
  t.Preload<std::uint32_t, CommonStoreItemConfig>("commonstoreitem");
  t.Preload<std::uint32_t, ScenePositionConfig>("healcentre");
  t.Preload<uint32_t, BerryPlantConfig>("berryplant");
  t.Preload<uint32_t, ExpeditionConfig>("expedition/expedition");
  t.Preload<uint32_t, ExpeditionNpcConfig>("expedition/expeditionnpc");
  t.Preload<uint32_t, ExpeditionNpcPetConfig>("expedition/expeditionnpcpet");
  t.Preload<uint32_t, ExpeditionRwdBoxConfig>("expedition/ExpeditionRwdBox");
  t.Preload<uint32_t, ForestLayerConfig>("forest/forestlayer");
  t.Preload<uint32_t, ForestLayerPetConfig>("forest/forestlayerpet");
  t.Preload<uint32_t, ItemSynthesisConfig>("ItemSynthesis");
  t.Preload<uint32_t, ItemConvertConfig>("ItemConversion");
  t.Preload<ePetAbilityType, PetAbilityConfig>("PetAbility");
  t.Preload<int32_t, FirstNameConfig>("FirstName");
  t.Preload<int32_t, LastNameConfig>("LastName");
  t.Preload<uint32_t, PvpLeagueGradeConfig>("pvpleaguegrade");
  t.Preload<uint32_t, PvpGradeRwdConfig>("GradeRwd");
  t.Preload<uint32_t, PvpGradeConfig>("Grade");
}
