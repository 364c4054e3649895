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
  },
  {
   "type": "AddChildRenderSort",
   "layerName": "Default",
   "order": 10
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
  },
  {
   "name": "Glow",
   "components": [
    {
     "type": "MeshRenderer",
     "color": [
      1.0,
      0.95,
      0.6,
      0.8
     ]
    },
    {
     "type": "Animation",
     "clip": "winstar_glow",
     "length": 0.6
    },
    {
     "type": "AnimationDelay",
     "delayTime": 0.9
    }
   ],
   "position": [
    0,
    200,
    0
   ]
  }
 ]
}