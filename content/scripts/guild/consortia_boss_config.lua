-- The guild bosses: how many rounds a battle against each lasts before it ends on the damage done.
local Row = hot.class("Hot.ConsortiaBossConfig", { fields = { ID = 0, Name = "", CombatRound = 0 } })

local Mgr = hot.class("Hot.ConsortiaBossConfigMgr", {
  fields = { rows = hot.null },
  static = { Instance = hot.null },
})

-- Bosses by id: name, rounds.
local ROWS = {
  { 1, "Mossback Warden", 10 },
  { 2, "Ashfang Matriarch", 12 },
  { 3, "Tidecaller Colossus", 15 },
}

function Mgr:ctor()
  self.rows = {}
  for _, r in ipairs(ROWS) do
    local row = hot.new("Hot.ConsortiaBossConfig")
    row.ID = r[1]
    row.Name = r[2]
    row.CombatRound = r[3]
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
