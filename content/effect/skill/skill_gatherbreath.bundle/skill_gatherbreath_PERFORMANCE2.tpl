{
 "name": "skill_gatherbreath_PERFORMANCE2",
 "components": [],
 "children": [
  {
   "name": "EffectInfoMono",
   "components": [
    {
     "type": "SkillEffectInfoMono",
     "effectInfo": [
      {
       "Time": 0.0,
       "EffectPosType": 1,
       "EffectPos": 2,
       "EffectFolder": "skill_gatherbreath",
       "EffectName": "fx_gatherbreath_hit"
      }
     ]
    }
   ]
  },
  {
   "name": "PetBodyMoveInfoMono",
   "components": [
    {
     "type": "SkillPetBodyMoveInfoMono",
     "bodyMoveInfo": []
    }
   ]
  },
  {
   "name": "PetColorInfoMono",
   "components": [
    {
     "type": "SkillPetColorInfoMono",
     "petColorInfo": []
    }
   ]
  },
  {
   "name": "PetStopInfoMono",
   "components": [
    {
     "type": "SkillPetStopInfoMono",
     "petStopInfo": []
    }
   ]
  },
  {
   "name": "PetVisibleInfoMono",
   "components": [
    {
     "type": "SkillPetVisibleInfoMono",
     "petVisibleInfo": []
    }
   ]
  },
  {
   "name": "CameraEffectInfoMono",
   "components": [
    {
     "type": "SkillCameraEffectInfoMono",
     "cameraEffectInfo": []
    }
   ]
  },
  {
   "name": "CameraPositionInfoMono",
   "components": [
    {
     "type": "SkillCameraPositionInfoMono",
     "cameraMoveInfo": []
    }
   ]
  },
  {
   "name": "CameraMoveInfoMono",
   "components": [
    {
     "type": "SkillCameraMoveInfoMono",
     "cameraMoveInfo": []
    }
   ]
  },
  {
   "name": "CameraShakeInfoMono",
   "components": [
    {
     "type": "SkillCameraShakeInfoMono",
     "cameraShakeInfo": []
    }
   ]
  }
 ]
}
