{
 "name": "fx_stormveil_hit",
 "components": [
  {
   "type": "ParticleSystem",
   "duration": 0.6,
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
