{
 "name": "PetLevelUp",
 "components": [
  {
   "type": "ParticleSystem",
   "duration": 1.0,
   "startLifetime": 0.6,
   "startDelay": 0.0
  }
 ]
}
