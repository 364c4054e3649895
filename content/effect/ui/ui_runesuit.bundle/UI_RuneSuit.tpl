{
 "name": "UI_RuneSuit",
 "components": [
  {"type": "ParticleSystem", "duration": 1.0, "startLifetime": 0.4, "startDelay": 0.0}
 ]
}
