{
 "name": "BattleSceneEffectPos",
 "components": [],
 "children": [
  {"name": "Center", "position": [0, 0, 0], "children": [{"name": "Top", "position": [0, 2.5, 0]}, {"name": "Middle", "position": [0, 1, 0]}, {"name": "Bottom", "position": [0, 0, 0]}]},
  {"name": "Self", "position": [-4, 0, 0], "children": [{"name": "Top", "position": [0, 2.5, 0]}, {"name": "Middle", "position": [0, 1, 0]}, {"name": "Bottom", "position": [0, 0, 0]}]},
  {"name": "Enemy", "position": [4, 0, 0], "children": [{"name": "Top", "position": [0, 2.5, 0]}, {"name": "Middle", "position": [0, 1, 0]}, {"name": "Bottom", "position": [0, 0, 0]}]},
  {"name": "CampA", "position": [-4, 0, 0], "children": [{"name": "Pos1", "position": [0, 0, 0]}, {"name": "Pos2", "position": [0, 0, -2]}, {"name": "Pos3", "position": [0, 0, 2]}]},
  {"name": "CampB", "position": [4, 0, 0], "children": [{"name": "Pos1", "position": [0, 0, 0]}, {"name": "Pos2", "position": [0, 0, 2]}, {"name": "Pos3", "position": [0, 0, -2]}]},
  {"name": "Sky", "position": [0, 8, 0]}
 ]
}
