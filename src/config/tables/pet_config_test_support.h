/*
 * Builds species table text from a fixed column list, so a test states only the cells it cares
 * about and the rest get values that load.
 */
#pragma once
// The species table text for tests: every column with a plain value, and rows that override the
// cells they are about.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pet_config_test {

using Cells = std::map<std::string, std::string>;

// Every species column with a plain value; a row overrides the cells it is about.
inline const std::vector<std::pair<std::string, std::string>>& PetColumns() {
  // The order here sets the order of both the header and the cells. The stats differ from one
  // another, 1 to 6 and 11 to 16, so a swapped column shows up in a test; SumValue 21 and
  // SumValueShiny 81 are their totals.
  static const std::vector<std::pair<std::string, std::string>> columns = {
      {"ID", "1"}, {"PetDex", "1"}, {"IsVeyra", "0"}, {"IsSurge", "0"}, {"Name", "Pet"}, {"OriginName", "o"},
      {"ResourceName", "m"}, {"JLType", "j"}, {"Rank", "1"}, {"TrainRank", "1"}, {"Type", "ePAT_Fire"},
      {"EggGroup", "1"}, {"HatchStep", "10"}, {"Ability", "86"}, {"HiddenAbility", "-1"}, {"HP", "1"},
      {"Attack", "2"}, {"Defense", "3"}, {"SpecialAttack", "4"}, {"SpecialDefense", "5"}, {"Speed", "6"},
      {"SumValue", "21"}, {"LevelingRate", "1"}, {"Height", "1.5"}, {"Weight", "2"}, {"PetDexIntro", "i"},
      {"IsHaveShiny", "0"}, {"SurgeID", "0"}, {"VeyraID", "0"}, {"FollowNeedHappiness", "0"}, {"FollowType", "1"},
      {"FollowSpeed", "1"}, {"FollowScale", "1;1;1"}, {"FollowOffset", "0"}, {"IsWalking", "0"},
      {"FollowIdleOffset", "1"}, {"FollowRunOffset", "2"}, {"PetStar", "1"}, {"AtlasName", "a"},
      {"Generation", "1"}, {"PetCry", "c"}, {"PetMusic", "b"}, {"HPShiny", "11"}, {"AttackShiny", "12"},
      {"DefenseShiny", "13"}, {"SpecialAttackShiny", "14"}, {"SpecialDefenseShiny", "15"}, {"SpeedShiny", "16"},
      {"SumValueShiny", "81"}, {"InitSkill", "0"}, {"HatchSkill", "0"}, {"LearnSkillLv", "0"},
      {"LearnSkillId", "0"}, {"TMSkill", "0"}, {"TutorSkill", "0"}, {"TieId", "0"},
  };
  return columns;
}

// Writes a title line, the column names and one line per row, with tabs between cells.
inline std::string PetText(const std::vector<Cells>& rows) {
  std::string text = "species\n";
  for (std::size_t i = 0; i < PetColumns().size(); ++i) text += (i ? "\t" : "") + PetColumns()[i].first;
  text += '\n';
  for (const Cells& row : rows) {
    for (std::size_t i = 0; i < PetColumns().size(); ++i) {
      const auto& [key, plain] = PetColumns()[i];
      // The lookup goes from column to row, so a key that names no column is dropped without
      // notice and the plain value stays.
      const auto cell = row.find(key);
      // An empty override is written as an empty cell; only an absent key takes the plain value.
      text += (i ? "\t" : "") + (cell == row.end() ? plain : cell->second);
    }
    text += '\n';
  }
  return text;
}

}  // namespace pet_config_test
