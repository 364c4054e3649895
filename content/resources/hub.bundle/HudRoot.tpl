{
 "name": "HudRoot",
 "components": [{"type": "HudUtility"}],
 "children": [
  {"name": "NpcPanel", "components": [{"type": "UIPanel"}]},
  {"name": "PlayerPanel", "components": [{"type": "UIPanel", "depth": 1}]}
 ]
}
