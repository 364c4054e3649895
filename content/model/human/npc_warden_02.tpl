{
 "name": "npc_warden_02",
 "components": [
  {
   "type": "Animator",
   "controller": "npc_warden_02",
   "bools": [
    "IsWalk",
    "IsTalk"
   ],
   "clips": [
    {
     "name": "idle",
     "length": 2.0,
     "loop": true
    },
    {
     "name": "walk",
     "length": 1.0,
     "loop": true
    },
    {
     "name": "Talk",
     "length": 1.2,
     "loop": false
    }
   ],
   "states": [
    {
     "name": "Idle",
     "clip": "idle"
    },
    {
     "name": "Walk",
     "clip": "walk"
    },
    {
     "name": "Talk",
     "clip": "Talk"
    }
   ],
   "transitions": [
    {
     "from": "Idle",
     "to": "Walk",
     "if": [
      "IsWalk"
     ]
    },
    {
     "from": "Walk",
     "to": "Idle",
     "ifNot": [
      "IsWalk"
     ]
    },
    {
     "from": "Idle",
     "to": "Talk",
     "if": [
      "IsTalk"
     ]
    },
    {
     "from": "Talk",
     "to": "Idle",
     "ifNot": [
      "IsTalk"
     ]
    }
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
      0.35,
      0.55,
      0.8,
      1.0
     ]
    }
   ]
  },
  {
   "name": "HEAD",
   "position": [
    0,
    2.1,
    0
   ]
  }
 ]
}
