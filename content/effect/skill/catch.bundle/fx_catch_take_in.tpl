{
 "name": "fx_catch_take_in",
 "components": [],
 "children": [
  {"name": "Glow", "components": [{"type": "MeshRenderer", "color": [0.6, 0.9, 1.0, 0.8]}]}
 ]
}
