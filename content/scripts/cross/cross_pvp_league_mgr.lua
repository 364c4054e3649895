-- The cross-server league's answers to the search replies the client hands on: a started search
-- opens the waiting screen for the cross waiting handler, a refused one (also one that failed
-- after its match) shows the hint of its code and hides the waiting screen; a cancelled search hides the waiting screen, a refused cancel shows the cancel hint.
local Cross = hot.class("Hot.CrossPvpLeagueMgr", { static = { Instance = hot.null } })

function Cross:OnSearchResAction(fightType, errorCode)
  if errorCode == 0 then
    client.pvp.ShowCrossWaiting()
  else
    client.pvp.Hint("PvpLeagueMatchWaitingUI_Search_Error" .. tostring(errorCode))
    -- A search that failed after it was matched ends here.
    client.pvp.HideCrossWaiting()
  end
end

function Cross:OnCancelResAction(fightType, errorCode)
  if errorCode == 0 then
    client.pvp.HideCrossWaiting()
  else
    client.pvp.Hint("PvpLeagueMatchWaitingUI_Cancel_Error")
  end
end

Cross.Instance = hot.new("Hot.CrossPvpLeagueMgr")
return Cross.Instance
