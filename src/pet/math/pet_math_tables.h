#pragma once
// The rows the pet maths reads, and the constants it keeps once read. On the client they are the
// table singletons; the local server, which holds its own copies of the tables on its I/O thread,
// puts its set in scope for the thread while it computes (Scope), so both sides run the same maths
// on their own rows without sharing a cache across threads.
#include <array>
#include <cstdint>
#include <string>

#include "config/framework/config_utility.h"

class PetConfig;
class CharacteristicsConfig;
class ConstValueConfig;
class PetStarConfig;
class PetTrainConfig;
class PetIntimacyConfig;
class PetAdvancedPromotionConfig;
class ItemConfig;
class ConsortiaSciTechConfig;
class CharacterConfig;
class LevelConfig;
class RuneTypeConfig;
enum class eRuneTypeDef : int32_t;

struct PetMathTables {
  const ConfigTable<int32_t, PetConfig>* species = nullptr;
  const ConfigTable<uint32_t, CharacteristicsConfig>* natures = nullptr;
  const ConfigTable<std::string, ConstValueConfig>* constants = nullptr;
  const ConfigTable<uint32_t, PetStarConfig>* stars = nullptr;
  const ConfigTable<uint32_t, PetTrainConfig>* training = nullptr;
  const ConfigTable<uint32_t, PetIntimacyConfig>* intimacy = nullptr;
  const ConfigTable<uint32_t, PetAdvancedPromotionConfig>* promotions = nullptr;
  const ConfigTable<uint32_t, ItemConfig>* items = nullptr;
  const ConfigTable<uint32_t, ConsortiaSciTechConfig>* sciTech = nullptr;
  const ConfigTable<uint32_t, CharacterConfig>* playerLevels = nullptr;
  const ConfigTable<uint32_t, LevelConfig>* levelling = nullptr;
  // Read only by a set without ports: the client's runes come through its rune port.
  const ConfigTable<eRuneTypeDef, RuneTypeConfig>* runeTypes = nullptr;

  // The client's ports (pet/pet_ports.h) add runes and the player; a server set leaves them out
  // and adds worn runes itself over `runeTypes` and its own weight constant.
  bool usePorts = true;

  // Filled at first use from `constants`, kept while this set lives: the maths constants by their
  // enumeration value, the training multiples by rank and the fight-power ratios by value type
  // (plain arrays: the maths reads them for every attribute of every pet in a list).
  mutable std::array<float, 33> constValueDict{};
  mutable std::array<float, 7> trainMutiple{};
  mutable std::array<float, 7> petFPRatioDict{};
  mutable bool constLoaded = false;
  mutable bool trainLoaded = false;
  mutable bool ratioLoaded = false;

  // The float of a constant row; 0 when missing or not a number.
  float ConstFloat(const std::string& key) const;

  // The set in scope on this thread, else the client's table singletons. Inline: the maths asks
  // for it several times per attribute of every pet in a list.
  static const PetMathTables& Current() {
    if (const PetMathTables* set = scoped) [[unlikely]] {
      return *set;
    }
    return Client();
  }

  // Puts a set in scope on the calling thread until destroyed.
  class Scope {
   public:
    explicit Scope(const PetMathTables& tables);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const PetMathTables* previous;
  };

 private:
  static const PetMathTables& Client();
  static inline thread_local const PetMathTables* scoped = nullptr;
};

// Row lookups of a set; null when the set lacks the table or the row.
template <class K, class V>
const V* FindRow(const ConfigTable<K, V>* table, const K& key) {
  if (table == nullptr) return nullptr;
  const auto* row = table->Find(key);
  return row == nullptr ? nullptr : row->get();
}
