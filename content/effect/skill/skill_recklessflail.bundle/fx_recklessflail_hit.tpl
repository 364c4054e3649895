{
 "name": "fx_recklessflail_hit",
 "components": [
  {
   "type": "ParticleSystem",
   "duration": 0.5,
   "startLifetime": 0.2,
   "startDelay": 0.0
  },
  {
   "type": "AudioSource",
   "playOnAwake": false
  },
  {
   "type": "EffectAudioCtrl",
   "items": [
    {
     "delayTime": 0.05,
     "clip": "skill_recklessflail_hit"
    }
   ]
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
