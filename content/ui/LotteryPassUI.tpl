{
 "name": "LotteryPassUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 63
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false,
   "isRepelSeceneUI": false
  }
 ],
 "children": [
  {
   "name": "PassButton",
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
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
   "position": [
    800,
    450,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 40,
       "fontSize": 24,
       "text": "Skip"
      }
     ]
    }
   ]
  }
 ]
}
