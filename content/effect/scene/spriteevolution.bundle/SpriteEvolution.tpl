{
 "name": "SpriteEvolution",
 "components": [
  {"type": "ParticleSystem", "duration": 14.5, "startLifetime": 0.5, "startDelay": 0.0}
 ],
 "children": [
  {"name": "LightRing", "components": [{"type": "ParticleSystem", "duration": 1.65, "startLifetime": 0.4, "startDelay": 0.0}]},
  {"name": "Burst", "components": [{"type": "ParticleSystem", "duration": 0.5, "startLifetime": 0.5, "startDelay": 13.5}]}
 ]
}
