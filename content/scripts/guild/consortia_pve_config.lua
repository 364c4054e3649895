-- The guild cities: each city's name, the guild boss that holds it (its pet, level and hit points
-- come from that boss's row) and the reward a member who fought there may take once: gold and an
-- item. BattlesPerDay counts a member's city battles of one day, every city together.
local Row = hot.class("Hot.ConsortiaPveCityConfig", {
  fields = { ID = 0, Name = "", BossId = 0, RewardGold = 0, RewardItemId = 0, RewardItemNumber = 0 },
})

local Mgr = hot.class("Hot.ConsortiaPveConfigMgr", {
  fields = { rows = hot.null, BattlesPerDay = 2 },
  static = { Instance = hot.null },
})

-- Cities by id (from 1, without gaps): name, boss, gold, item, count.
local ROWS = {
  { 1, "Emberfall Keep", 1, 500, 1002, 2 },
  { 2, "Saltmere Harbour", 2, 800, 7001, 3 },
  { 3, "Thornwatch Pass", 3, 1200, 420001, 1 },
}

function Mgr:ctor()
  self.rows = {}
  for _, r in ipairs(ROWS) do
    local row = hot.new("Hot.ConsortiaPveCityConfig")
    row.ID = r[1]
    row.Name = r[2]
    row.BossId = r[3]
    row.RewardGold = r[4]
    row.RewardItemId = r[5]
    row.RewardItemNumber = r[6]
    self.rows[r[1]] = row
  end
end

-- The city's row, or null for an id that is no city.
function Mgr:GetConfig(id)
  local row = self.rows[id]
  if row == nil then return hot.null end
  return row
end
function Mgr:GetCount() return #ROWS end

Mgr.Instance = hot.new("Hot.ConsortiaPveConfigMgr")
return Mgr.Instance
