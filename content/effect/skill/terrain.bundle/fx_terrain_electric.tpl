{
 "name": "fx_terrain_electric",
 "components": [{"type": "ParticleSystem", "duration": 2.5, "loop": true}],
 "children": [
  {"name": "Ground", "components": [{"type": "MeshRenderer"}]}
 ]
}
