-- The guild bosses: how many rounds a battle against each lasts before it ends on the damage done,
-- its hit points, the pet it fights with and how many battles a member may fight it a day.
local Row = hot.class("Hot.ConsortiaBossConfig", {
  fields = { ID = 0, Name = "", CombatRound = 0, MaxHp = 0, PetId = 0, PetLevel = 0, FightCount = 0 },
})

local Mgr = hot.class("Hot.ConsortiaBossConfigMgr", {
  fields = { rows = hot.null },
  static = { Instance = hot.null },
})

-- Bosses by id (from 1, without gaps): name, rounds, hit points, species, level, battles a day.
local ROWS = {
  { 1, "Mossback Warden", 10, 6000, 101, 4, 3 },
  { 2, "Ashfang Matriarch", 12, 9000, 104, 6, 3 },
  { 3, "Tidecaller Colossus", 15, 12000, 107, 8, 3 },
}

function Mgr:ctor()
  self.rows = {}
  for _, r in ipairs(ROWS) do
    local row = hot.new("Hot.ConsortiaBossConfig")
    row.ID = r[1]
    row.Name = r[2]
    row.CombatRound = r[3]
    row.MaxHp = r[4]
    row.PetId = r[5]
    row.PetLevel = r[6]
    row.FightCount = r[7]
    self.rows[r[1]] = row
  end
end

-- The boss's row, or null for an id that is no boss.
function Mgr:GetConfig(id)
  local row = self.rows[id]
  if row == nil then return hot.null end
  return row
end

Mgr.Instance = hot.new("Hot.ConsortiaBossConfigMgr")
return Mgr.Instance
