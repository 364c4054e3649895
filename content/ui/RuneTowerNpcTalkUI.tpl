{
 "name": "RuneTowerNpcTalkUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "Container",
   "position": [
    0,
    -300,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1000,
     "height": 180
    }
   ],
   "children": [
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 940,
       "height": 140
      },
      {
       "type": "TypewriterEffect",
       "charsPerSecond": 30
      }
     ]
    }
   ]
  },
  {
   "name": "NextButton",
   "position": [
    0,
    -300,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1000,
     "height": 180
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "ButtonContainer",
   "position": [
    560,
    -160,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 260,
     "height": 800
    }
   ],
   "children": [
    {
     "name": "NoThingButton",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 2,
       "height": 2
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "NoButton",
     "position": [
      -212,
      124,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 220,
         "height": 90,
         "text": "Leave"
        }
       ]
      }
     ]
    },
    {
     "name": "FightButton",
     "position": [
      -212,
      254,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 220,
         "height": 90,
         "text": "Fight"
        }
       ]
      }
     ]
    },
    {
     "name": "ContinueButton",
     "position": [
      -212,
      254,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 110
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 220,
         "height": 90,
         "text": "Go on"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
