{
 "name": "skill_scuffle_PERFORMANCE",
 "components": [],
 "children": [
  {
   "name": "EffectInfoMono",
   "components": [
    {
     "type": "SkillEffectInfoMono",
     "effectInfo": [
      {
       "Time": 0.4,
       "EffectPosType": 2,
       "EffectPos": 7,
       "EffectFolder": "skill_scuffle",
       "EffectName": "fx_scuffle_hit"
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
       "AnimName": "Attack"
      },
      {
       "Time": 0.4,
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
       "Time": 0.4,
       "EffectPosType": 2,
       "TargetColor": [
        1.0,
        0.45,
        0.45,
        1.0
       ],
       "ToColorDuration": 0.1,
       "BackColorDuration": 0.2,
       "LastTime": 0.5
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
     "petStopInfo": [
      {
       "Time": 0.4,
       "EffectPosType": 2,
       "LastTime": 0.2
      }
     ]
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
     "cameraMoveInfo": [
      {
       "Time": 0.0,
       "EffectPosType": -1
      }
     ]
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
     "cameraShakeInfo": [
      {
       "Time": 0.4,
       "DistanceX": 0.05,
       "DistanceY": 0.1,
       "ShakeSpeed": 40.0,
       "DecreaseMultiplier": 0.5,
       "ShakeNumber": 2,
       "LoopTimes": 0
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
       "EffectFolder": "skill_scuffle",
       "EffectName": "fx_scuffle_hit",
       "StartEffectPosType": 1,
       "StartEffectPos": 2,
       "EndEffectPosType": 2,
       "EndEffectPos": 7,
       "Duration": 0.3,
       "IsFaceTarget": true
      }
     ]
    }
   ]
  }
 ]
}
