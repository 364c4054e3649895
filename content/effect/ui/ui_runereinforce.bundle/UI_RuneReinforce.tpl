{
 "name": "UI_RuneReinforce",
 "components": [
  {
   "type": "ParticleSystem",
   "duration": 0.6,
   "startLifetime": 0.3,
   "startDelay": 0.0
  }
 ],
 "children": [
  {
   "name": "Flash",
   "components": [
    {
     "type": "ParticleSystem",
     "duration": 0.4,
     "startLifetime": 0.2,
     "startDelay": 0.2
    }
   ]
  }
 ]
}
