{
 "name": "SpriteCaptureShadow",
 "components": [],
 "children": [
  {"name": "Shadow", "components": [{"type": "MeshRenderer", "color": [0.0, 0.0, 0.0, 0.5]}]}
 ]
}
