{
 "name": "HuntingZoneSceneUI",
 "position": [
  0,
  0,
  0
 ],
 "components": [
  {
   "type": "UIPanel",
   "depth": 7
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "LeftTimeContainer",
   "position": [
    -760,
    300,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "Bg"
    }
   ],
   "children": [
    {
     "name": "TitleLabel",
     "position": [
      -50,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 30,
       "depth": 6,
       "text": "Meets left"
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      70,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 100,
       "height": 30,
       "depth": 6,
       "text": ""
      }
     ]
    }
   ]
  },
  {
   "name": "LendaryPetContainer",
   "position": [
    -760,
    130,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 260,
     "height": 260,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "Bg"
    }
   ],
   "children": [
    {
     "name": "LeftTimeContainer",
     "position": [
      0,
      -100,
      0
     ],
     "children": [
      {
       "name": "TimeLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 6,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "AreaContainer",
     "position": [
      0,
      -70,
      0
     ],
     "children": [
      {
       "name": "AreaLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 6,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "PetTexture",
     "position": [
      0,
      20,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 200,
       "height": 200,
       "depth": 4
      }
     ]
    },
    {
     "name": "LendaryButton",
     "position": [
      0,
      110,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 50,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "depth": 6,
         "text": "Go"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "CatchButton",
   "position": [
    780,
    -260,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
     "height": 70,
     "depth": 4,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 6,
       "text": "One-key catch"
      }
     ]
    }
   ]
  },
  {
   "name": "ExitButton",
   "position": [
    780,
    -360,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 220,
     "height": 70,
     "depth": 4,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonBlue"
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 6,
       "text": "Leave"
      }
     ]
    }
   ]
  }
 ]
}