-- The guild's modules in the order HotApp initialises them.
local services = require("guild/consortia_modules")
return {
  require("guild/consortia_mgr"),
  require("guild/consortia_member_module"),
  services[1],
  services[2],
  services[3],
  require("guild/consortia_economy_module"),
  require("guild/consortia_quest_module"),
  require("guild/consortia_benefits_module"),
  require("guild/consortia_gym_module"),
  require("guild/consortia_pvp_module"),
  require("guild/consortia_pvp_season_module"),
  require("guild/lendary_come_mgr"),
  require("guild/consortia_boss_config"),
  require("guild/consortia_boss_module"),
  require("guild/consortia_pve_config"),
  require("guild/consortia_pve_module"),
  require("guild/fix_manager"),
}
