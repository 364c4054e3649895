{
 "name": "fx_catch_fall",
 "components": [],
 "children": [
  {"name": "Glow", "components": [{"type": "MeshRenderer", "color": [1.0, 0.9, 0.5, 0.8]}]}
 ]
}
