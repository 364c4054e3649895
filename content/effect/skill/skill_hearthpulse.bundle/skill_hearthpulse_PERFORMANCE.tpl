{
 "name": "skill_hearthpulse_PERFORMANCE",
 "components": [],
 "children": [
  {
   "name": "EffectInfoMono",
   "components": [
    {
     "type": "SkillEffectInfoMono",
     "effectInfo": [
      {
       "Time": 0.6,
       "EffectPosType": 2,
       "EffectPos": 7,
       "EffectFolder": "skill_hearthpulse",
       "EffectName": "fx_hearthpulse_hit"
      }
     ]
    }
   ]
  },
  {
   "name": "FlyEffectInfoMono",
   "components": [
    {
     "type": "SkillFlyEffectInfoMono",
     "flyEffectInfo": [
      {
       "Time": 0.1,
       "EffectFolder": "skill_hearthpulse",
       "EffectName": "fx_hearthpulse_fly",
       "StartEffectPosType": 1,
       "StartEffectPos": 6,
       "EndEffectPosType": 2,
       "EndEffectPos": 7,
       "Duration": 0.5,
       "IsFaceTarget": true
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
     "bodyMoveInfo": [
      {
       "Time": 0.0,
       "PetAnimateType": 2,
       "EffectPosType": 1,
       "AnimName": "Cast"
      },
      {
       "Time": 0.6,
       "PetAnimateType": 2,
       "EffectPosType": 2,
       "AnimName": "Hit"
      }
     ]
    }
   ]
  },
  {
   "name": "PetColorInfoMono",
   "components": [
    {
     "type": "SkillPetColorInfoMono",
     "petColorInfo": [
      {
       "Time": 0.6,
       "EffectPosType": 2,
       "TargetColor": [
        0.6,
        0.6,
        1.0,
        1.0
       ],
       "ToColorDuration": 0.1,
       "BackColorDuration": 0.2,
       "LastTime": 0.4
      }
     ]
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
     "cameraMoveInfo": [
      {
       "Time": 0.0,
       "TriggerName": "SkillZoom"
      }
     ]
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
