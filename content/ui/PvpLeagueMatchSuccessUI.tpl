{
 "name": "PvpLeagueMatchSuccessUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "PlayerContainer",
   "children": [
    {
     "name": "HeadBgSprite",
     "children": [
      {
       "name": "HeadSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 3,
         "atlas": "HeadAtlas",
         "spriteName": "head_1"
        }
       ]
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "depth": 5,
       "text": ""
      }
     ]
    },
    {
     "name": "WinRateTitleLabel",
     "position": [
      0,
      -60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "depth": 5,
       "text": "Win rate"
      }
     ],
     "children": [
      {
       "name": "WinRateLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "WinNumberTitleLabel",
     "position": [
      0,
      -100,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "depth": 5,
       "text": "Wins"
      }
     ],
     "children": [
      {
       "name": "WinNumberLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ButtonContainer",
   "position": [
    0,
    -300,
    0
   ],
   "children": [
    {
     "name": "GiveupButton",
     "position": [
      -150,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 80,
       "depth": 3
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
     "name": "FightButton",
     "position": [
      150,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 240,
       "height": 80,
       "depth": 3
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
  }
 ]
}