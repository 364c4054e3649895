-- The guild bosses: how many rounds a battle against each lasts before it ends on the damage done,
-- its hit points, the pet it fights with and how many battles a member may fight it a day.
return require("shared/config_table").Define({
  row = "Hot.ConsortiaBossConfig",
  rowFields = { ID = 0, Name = "", CombatRound = 0, MaxHp = 0, PetId = 0, PetLevel = 0, FightCount = 0 },
  columns = { "ID", "Name", "CombatRound", "MaxHp", "PetId", "PetLevel", "FightCount" },
  manager = "Hot.ConsortiaBossConfigMgr",
  rows = {
    { 1, "Mossback Warden", 10, 6000, 101, 4, 3 },
    { 2, "Ashfang Matriarch", 12, 9000, 104, 6, 3 },
    { 3, "Tidecaller Colossus", 15, 12000, 107, 8, 3 },
  },
})
