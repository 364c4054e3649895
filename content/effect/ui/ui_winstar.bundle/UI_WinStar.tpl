{
 "name": "UI_WinStar",
 "components": [
  {
   "type": "StarShowCtrl",
   "stars": [
    "Star1",
    "Star2",
    "Star3"
   ],
   "delay": 0.3
  }
 ],
 "children": [
  {
   "name": "Star1",
   "components": [
    {
     "type": "UISprite",
     "width": 80,
     "height": 80,
     "depth": 8
    }
   ],
   "position": [
    -90,
    200,
    0
   ],
   "active": false
  },
  {
   "name": "Star2",
   "components": [
    {
     "type": "UISprite",
     "width": 80,
     "height": 80,
     "depth": 8
    }
   ],
   "position": [
    0,
    200,
    0
   ],
   "active": false
  },
  {
   "name": "Star3",
   "components": [
    {
     "type": "UISprite",
     "width": 80,
     "height": 80,
     "depth": 8
    }
   ],
   "position": [
    90,
    200,
    0
   ],
   "active": false
  }
 ]
}