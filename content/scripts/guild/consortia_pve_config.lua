-- The guild cities: each city's name, the guild boss that holds it (its pet, level and hit points
-- come from that boss's row) and the reward a member who fought there may take once: gold and an
-- item. BattlesPerDay counts a member's city battles of one day, every city together.
return require("shared/config_table").Define({
  row = "Hot.ConsortiaPveCityConfig",
  rowFields = { ID = 0, Name = "", BossId = 0, RewardGold = 0, RewardItemId = 0, RewardItemNumber = 0 },
  columns = { "ID", "Name", "BossId", "RewardGold", "RewardItemId", "RewardItemNumber" },
  manager = "Hot.ConsortiaPveConfigMgr",
  managerFields = { BattlesPerDay = 2 },
  rows = {
    { 1, "Emberfall Keep", 1, 500, 1002, 2 },
    { 2, "Saltmere Harbour", 2, 800, 7001, 3 },
    { 3, "Thornwatch Pass", 3, 1200, 420001, 1 },
  },
})
