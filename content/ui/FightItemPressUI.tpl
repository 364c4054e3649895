{
 "name": "FightItemPressUI",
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
       "width": 380,
       "height": 218,
       "atlas": "FightAtlas",
       "spriteName": "TipBg"
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      0,
      80,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 26,
       "fontSize": 22
      }
     ]
    },
    {
     "name": "NumberTitleLabel",
     "position": [
      -110,
      40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Held",
       "width": 80,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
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
      -20,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 340,
       "height": 38,
       "fontSize": 20,
       "overflow": "ResizeHeight"
      }
     ]
    }
   ]
  }
 ]
}
