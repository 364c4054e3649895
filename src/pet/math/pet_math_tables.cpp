#include "pet/math/pet_math_tables.h"

#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/text_config.h"
#include "engine/core/instance_registry.h"

namespace {

// The client's set: the singletons' tables (their table objects live as long as the singletons,
// for the run), with caches that live for the run. The test reset destroys the singletons, so it
// makes the set look its tables up again and empties the caches.
PetMathTables& ClientTables() {
  static PetMathTables tables;
  static bool fresh = false;
  if (fresh) [[likely]] {
    return tables;
  }
  fresh = true;
  engine::InstanceRegistry::Record([] {
    tables.constLoaded = false;
    tables.trainLoaded = false;
    tables.ratioLoaded = false;
    fresh = false;
  });
  tables.species = &PetConfigMgr::Instance().config;
  tables.natures = &CharacteristicsConfigMgr::Instance().config;
  tables.constants = &ConstValueConfigMgr::Instance().config;
  tables.stars = &PetStarConfigMgr::Instance().config;
  tables.training = &PetTrainConfigMgr::Instance().config;
  tables.intimacy = &PetIntimacyConfigMgr::Instance().config;
  tables.promotions = &PetAdvancedPromotionConfigMgr::Instance().config;
  tables.items = &ItemConfigMgr::Instance().config;
  tables.sciTech = &ConsortiaSciTechConfigMgr::Instance().config;
  tables.playerLevels = &CharacterConfigMgr::Instance().config;
  tables.levelling = &LevelConfigMgr::Instance().config;
  return tables;
}

}  // namespace

float PetMathTables::ConstFloat(const std::string& key) const {
  const ConstValueConfig* row = FindRow(constants, key);
  return row == nullptr ? 0.0f : row->GetFloatValue();
}

const PetMathTables& PetMathTables::Client() { return ClientTables(); }

PetMathTables::Scope::Scope(const PetMathTables& tables) : previous(scoped) { scoped = &tables; }

PetMathTables::Scope::~Scope() { scoped = previous; }
