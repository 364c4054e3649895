{
 "name": "FightPetDetailInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "Container",
   "components": [
    {
     "type": "UIWidget",
     "width": 320,
     "height": 220
    }
   ],
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 320,
       "height": 220,
       "depth": 0
      }
     ]
    },
    {
     "name": "DegreeWidget",
     "position": [
      0,
      70,
      0
     ],
     "children": [
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ],
       "position": [
        -80,
        0,
        0
       ]
      },
      {
       "name": "DegreeLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30
        }
       ],
       "position": [
        80,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "StarWidget",
     "position": [
      0,
      25,
      0
     ],
     "children": [
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ],
       "position": [
        -80,
        0,
        0
       ]
      },
      {
       "name": "StarSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 30,
         "depth": 2
        }
       ],
       "position": [
        80,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "TrainWidget",
     "position": [
      0,
      -20,
      0
     ],
     "children": [
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ],
       "position": [
        -80,
        0,
        0
       ]
      },
      {
       "name": "TrainLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30
        }
       ],
       "position": [
        80,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "IntimacyWidget",
     "position": [
      0,
      -65,
      0
     ],
     "children": [
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ],
       "position": [
        -80,
        0,
        0
       ]
      },
      {
       "name": "ValueLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30
        }
       ],
       "position": [
        80,
        0,
        0
       ]
      }
     ]
    }
   ]
  }
 ]
}
