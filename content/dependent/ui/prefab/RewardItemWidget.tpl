{
 "name": "RewardItemWidget",
 "components": [
  {
   "type": "UISprite",
   "width": 100,
   "height": 100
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
   "name": "BgSprite",
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
    }
   ]
  },
  {
   "name": "ItemSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 90,
     "height": 90
    }
   ]
  },
  {
   "name": "QualitySprite",
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100,
     "atlas": "UI1Atlas",
     "spriteName": "djk1"
    }
   ]
  },
  {
   "name": "PiecesSprite",
   "position": [
    -35,
    35,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 30,
     "height": 30
    }
   ]
  },
  {
   "name": "NumberLabel",
   "position": [
    20,
    -35,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 80,
     "height": 24,
     "fontSize": 20
    }
   ]
  }
 ]
}
