{
 "name": "FightSkillPressUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false
  }
 ],
 "children": [
  {
   "name": "Container",
   "components": [
    {
     "type": "UIWidget",
     "width": 10,
     "height": 10
    }
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 400,
       "height": 341,
       "atlas": "FightAtlas",
       "spriteName": "TipBg"
      }
     ]
    },
    {
     "name": "CategorySprite",
     "position": [
      -150,
      130,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 30,
       "atlas": "UI1Atlas",
       "spriteName": "MoveCategory1"
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      0,
      130,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 26,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "PriorityTitleLabel",
     "position": [
      -120,
      90,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "PriorityLabel",
       "position": [
        80,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 60,
         "height": 26,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "PowerTitleLabel",
     "position": [
      -120,
      55,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "PowerLabel",
       "position": [
        80,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 60,
         "height": 26,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "HitRateTitleLabel",
     "position": [
      -120,
      20,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "HitRateLabel",
       "position": [
        80,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 60,
         "height": 26,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "DescLabel",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 360,
       "height": 30,
       "fontSize": 20,
       "overflow": "ResizeHeight"
      }
     ]
    }
   ]
  }
 ]
}
