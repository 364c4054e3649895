{
 "name": "fx_shiny_sparkle",
 "components": [],
 "children": [
  {"name": "Sparkles", "components": [{"type": "MeshRenderer", "color": [1.0, 0.95, 0.6, 0.8]}]}
 ]
}
