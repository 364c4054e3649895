{
 "name": "OfficialPayUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": true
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
     "type": "UISprite",
     "width": 1920,
     "height": 1080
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
