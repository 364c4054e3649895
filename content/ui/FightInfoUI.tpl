{
 "name": "FightInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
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
   "position": [
    0,
    -300,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 1000,
     "height": 120,
     "atlas": "FightAtlas",
     "spriteName": "InfoBox"
    }
   ],
   "children": [
    {
     "name": "InfoLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 860,
       "height": 60,
       "fontSize": 26
      },
      {
       "type": "TypewriterEffect",
       "charsPerSecond": 40
      }
     ]
    },
    {
     "name": "NextButton",
     "position": [
      460,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "atlas": "FightAtlas",
       "spriteName": "NextArrow"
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
