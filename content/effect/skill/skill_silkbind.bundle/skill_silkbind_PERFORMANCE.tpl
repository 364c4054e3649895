{
 "name": "skill_silkbind_PERFORMANCE",
 "components": [],
 "children": [
  {
   "name": "EffectInfoMono",
   "components": [
    {
     "type": "SkillEffectInfoMono",
     "effectInfo": [
      {
       "Time": 0.2,
       "EffectPosType": 1,
       "EffectPos": 2,
       "EffectFolder": "skill_silkbind",
       "EffectName": "fx_silkbind_hit"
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
       "Time": 0.2,
       "EffectPosType": 1,
       "TargetColor": [
        1.0,
        1.0,
        0.6,
        1.0
       ],
       "ToColorDuration": 0.1,
       "BackColorDuration": 0.1,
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
     "petVisibleInfo": [
      {
       "Time": 0.0,
       "EffectPosType": 1,
       "Visible": true
      }
     ]
    }
   ]
  },
  {
   "name": "CameraEffectInfoMono",
   "components": [
    {
     "type": "SkillCameraEffectInfoMono",
     "cameraEffectInfo": [
      {
       "Time": 0.2,
       "EffectFolder": "skill_silkbind",
       "EffectName": "fx_silkbind_hit"
      }
     ]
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
  },
  {
   "name": "NoShowSceneInfoMono",
   "components": [
    {
     "type": "SkillNoShowSceneInfoMono",
     "noShowSceneInfo": [
      {
       "Time": 0.2,
       "TotalTime": 0.2
      }
     ]
    }
   ]
  }
 ]
}
