{
 "name": "SpriteEggHacthing",
 "components": [
  {"type": "ParticleSystem", "duration": 9.0, "startLifetime": 0.5, "startDelay": 0.0}
 ],
 "children": [
  {"name": "Egg", "components": [{"type": "ParticleSystem", "duration": 7.0, "startLifetime": 0.0, "startDelay": 0.0}]},
  {"name": "Shell", "components": [{"type": "ParticleSystem", "duration": 1.0, "startLifetime": 0.5, "startDelay": 7.0}]}
 ]
}
