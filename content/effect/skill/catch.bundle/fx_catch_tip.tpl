{
 "name": "fx_catch_tip",
 "components": [],
 "children": [
  {"name": "Glow", "components": [{"type": "MeshRenderer", "color": [1.0, 1.0, 0.4, 0.8]}]}
 ]
}
