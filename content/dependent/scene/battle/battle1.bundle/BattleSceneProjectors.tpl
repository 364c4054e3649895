{
 "name": "BattleSceneProjectors",
 "components": [],
 "children": [
  {"name": "ShadowA", "position": [-4, 0.05, 0], "components": [{"type": "MeshRenderer", "color": [0, 0, 0, 0.4]}]},
  {"name": "ShadowB", "position": [4, 0.05, 0], "components": [{"type": "MeshRenderer", "color": [0, 0, 0, 0.4]}]}
 ]
}
