-- The shape the script modules share: reply handlers registered with tokens that let them all go
-- together, and listeners told of each change. Mix gives a module's class On, Release,
-- AddListener and Changed; a module that defines one of them afterwards keeps its own. The
-- module's constructor sets `tokens` and `listeners` to empty lists.
local ReplyModule = {}

function ReplyModule.Mix(cls)
  function cls:On(id, record, fn)
    table.insert(self.tokens, { id, client.net.RegMsgAction(id, record, fn) })
  end
  function cls:Release()
    for _, t in ipairs(self.tokens) do client.net.UnRegMsgAction(t[1], t[2]) end
    self.tokens = {}
  end
  function cls:AddListener(fn) table.insert(self.listeners, fn) end
  function cls:Changed()
    for _, fn in ipairs(self.listeners) do fn() end
  end
  return cls
end

return ReplyModule
