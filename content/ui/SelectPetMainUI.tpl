{
 "name": "SelectPetMainUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 10
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "GrassButton",
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 70
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    -300,
    -420,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 140,
       "height": 50
      }
     ]
    }
   ]
  },
  {
   "name": "FireButton",
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 70
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    0,
    -420,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 140,
       "height": 50
      }
     ]
    }
   ]
  },
  {
   "name": "WaterButton",
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 70
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    300,
    -420,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 140,
       "height": 50
      }
     ]
    }
   ]
  }
 ]
}
