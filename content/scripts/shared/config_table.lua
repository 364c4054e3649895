-- A script table manager: a row class, and a manager holding one row per plain row of the list
-- (its cells in the order of `columns`, the first the id, from 1 without gaps), asked by id.
-- Returns the manager's instance, which the module returns as the screens and the server ask it.
local ConfigTable = {}

-- spec: row (class name), rowFields (its fields and defaults), columns, manager (class name),
-- managerFields (the manager's own fields and defaults, optional), rows.
function ConfigTable.Define(spec)
  hot.class(spec.row, { fields = spec.rowFields })
  local fields = { rows = hot.null }
  for k, v in pairs(spec.managerFields or {}) do fields[k] = v end
  local Mgr = hot.class(spec.manager, { fields = fields, static = { Instance = hot.null } })
  local rows = spec.rows

  function Mgr:ctor()
    self.rows = {}
    for _, r in ipairs(rows) do
      local row = hot.new(spec.row)
      for i, name in ipairs(spec.columns) do row[name] = r[i] end
      self.rows[r[1]] = row
    end
  end

  -- The row, or null for an id the table does not hold.
  function Mgr:GetConfig(id)
    local row = self.rows[id]
    if row == nil then return hot.null end
    return row
  end
  function Mgr:GetCount() return #rows end

  Mgr.Instance = hot.new(spec.manager)
  return Mgr.Instance
end

return ConfigTable
