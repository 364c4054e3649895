{
 "name": "PetIconWidget",
 "components": [
  {
   "type": "UIWidget",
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
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100,
     "depth": 1,
     "atlas": "UI2Atlas",
     "spriteName": "JLJM_Icon_Bg2"
    }
   ]
  },
  {
   "name": "PetSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 90,
     "height": 90,
     "depth": 2
    }
   ]
  },
  {
   "name": "StarSprite",
   "position": [
    0,
    -40,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 60,
     "height": 16,
     "depth": 4,
     "atlas": "UI17Atlas",
     "spriteName": "XXXG_hui1"
    }
   ]
  },
  {
   "name": "LvLabel",
   "position": [
    0,
    36,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 80,
     "height": 24,
     "fontSize": 18,
     "depth": 5
    }
   ]
  },
  {
   "name": "RankSprite",
   "position": [
    -36,
    36,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 28,
     "height": 28,
     "depth": 5,
     "atlas": "UI17Atlas"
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
     "depth": 1
    }
   ]
  },
  {
   "name": "MaskSprite",
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100,
     "depth": 6
    }
   ]
  },
  {
   "name": "MarkSprite",
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 40,
     "height": 40,
     "depth": 7,
     "atlas": "UI1Atlas",
     "spriteName": "Mark"
    }
   ]
  }
 ]
}
