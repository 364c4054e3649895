{
 "name": "ArenaInviteInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 85
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": 0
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
   "name": "Container",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 420,
     "height": 240,
     "depth": 2,
     "atlas": "CommonAtlas",
     "spriteName": "TipBg"
    }
   ],
   "children": [
    {
     "name": "BuyCntTitleLabel",
     "position": [
      -100,
      80,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 4,
       "text": "Bought today"
      }
     ],
     "children": [
      {
       "name": "BuyCntLabel",
       "position": [
        180,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NextPointTitleLabel",
     "position": [
      -100,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 4,
       "text": "Next invitation"
      }
     ],
     "children": [
      {
       "name": "NextPointLabel",
       "position": [
        180,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "RecoverTitleLabel",
     "position": [
      -100,
      -20,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 4,
       "text": "All again"
      }
     ],
     "children": [
      {
       "name": "RecoverLabel",
       "position": [
        180,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "RecoverIntervalTitleLabel",
     "position": [
      -100,
      -70,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 30,
       "depth": 4,
       "text": "Every"
      }
     ],
     "children": [
      {
       "name": "RecoverIntervalLabel",
       "position": [
        180,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
