{
 "name": "fx_mudpellet_fly",
 "components": [
  {
   "type": "ParticleSystem",
   "duration": 0.5,
   "startLifetime": 0.1,
   "startDelay": 0.0
  }
 ],
 "children": [
  {
   "name": "Glow",
   "components": [
    {
     "type": "MeshRenderer",
     "color": [
      1.0,
      0.9,
      0.6,
      0.9
     ]
    }
   ]
  }
 ]
}
