{
 "name": "fx_terrain_space",
 "components": [{"type": "ParticleSystem", "duration": 2.5, "loop": true}],
 "children": [
  {"name": "Ground", "components": [{"type": "MeshRenderer"}]}
 ]
}
