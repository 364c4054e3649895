{
 "name": "ChallengeEnterUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "depth": 3,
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
         "width": 100,
         "height": 30,
         "depth": 5,
         "text": "Back"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NewScrollView",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 21
    }
   ],
   "children": [
    {
     "name": "NewButton",
     "position": [
      -678,
      70,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 300,
       "height": 320,
       "depth": 4,
       "atlas": "ui_challenge",
       "spriteName": "icon_expedition"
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
       "name": "BlackSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 320,
         "depth": 6,
         "atlas": "CommonAtlas",
         "spriteName": "MaskBlack"
        }
       ],
       "children": [
        {
         "name": "NewLabel",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 280,
           "height": 40,
           "depth": 7,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "DoubleSprite",
       "position": [
        110,
        130,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 8,
         "atlas": "CommonAtlas",
         "spriteName": "DoubleDrop"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
