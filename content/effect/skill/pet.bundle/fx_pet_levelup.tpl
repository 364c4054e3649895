{
 "name": "fx_pet_levelup",
 "components": [{"type": "ParticleSystem", "duration": 1.0, "startLifetime": 0.6, "startDelay": 0.0}],
 "children": [
  {"name": "Rings", "components": [{"type": "MeshRenderer", "color": [0.6, 1.0, 0.7, 0.8]}]}
 ]
}
