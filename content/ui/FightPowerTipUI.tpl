{
 "name": "FightPowerTipUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false
  }
 ],
 "children": [
  {
   "name": "TipContainer",
   "position": [
    0,
    260,
    0
   ],
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 460,
       "height": 80,
       "atlas": "UI1Atlas",
       "spriteName": "Mark"
      }
     ]
    },
    {
     "name": "NumLabel",
     "position": [
      -60,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "fontSize": 30
      }
     ]
    },
    {
     "name": "AddLabel",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 40,
       "fontSize": 30,
       "supportEncoding": true
      }
     ]
    }
   ]
  }
 ]
}
