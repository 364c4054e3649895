{
 "name": "m_pyrehorn_frost",
 "components": [],
 "children": [
  {
   "name": "m_pyrehorn_frost",
   "components": [
    {
     "type": "Animator",
     "controller": "pet_m_pyrehorn_frost",
     "triggers": [
      "Enter",
      "Die",
      "SceneIdle",
      "SceneWalk",
      "SceneRun"
     ],
     "states": [
      {
       "name": "Idle1"
      }
     ]
    },
    {
     "type": "SpriteBlink",
     "eyes": [
      "Eye"
     ]
    }
   ],
   "children": [
    {
     "name": "Mesh",
     "components": [
      {
       "type": "MeshRenderer",
       "color": [
        0.8,
        0.75,
        0.3,
        1.0
       ]
      }
     ]
    },
    {
     "name": "Eye",
     "position": [
      0,
      0.9,
      0.3
     ],
     "components": [
      {
       "type": "MeshRenderer",
       "color": [
        1.0,
        1.0,
        1.0,
        1.0
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "EffectPos",
   "components": [],
   "children": [
    {
     "name": "Origin",
     "position": [
      0,
      0,
      0
     ],
     "components": []
    },
    {
     "name": "Top",
     "position": [
      0,
      1.2,
      0
     ],
     "components": []
    },
    {
     "name": "Center",
     "position": [
      0,
      0.6,
      0
     ],
     "components": []
    },
    {
     "name": "Foot",
     "position": [
      0,
      0,
      0
     ],
     "components": []
    },
    {
     "name": "Tail",
     "position": [
      0,
      0.4,
      0
     ],
     "components": []
    },
    {
     "name": "Eye",
     "position": [
      0,
      0.9,
      0
     ],
     "components": []
    },
    {
     "name": "Mouse",
     "position": [
      0,
      0.8,
      0
     ],
     "components": []
    },
    {
     "name": "Hit",
     "position": [
      0,
      0.6,
      0
     ],
     "components": []
    },
    {
     "name": "Camera",
     "position": [
      0,
      0.7,
      0
     ],
     "components": []
    },
    {
     "name": "Surge",
     "position": [
      0,
      1.0,
      0
     ],
     "components": []
    }
   ]
  }
 ]
}
