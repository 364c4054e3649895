{
 "name": "RedeemCodeUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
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
  },
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 600,
     "height": 360
    }
   ]
  },
  {
   "name": "CodeInput",
   "position": [
    0,
    30,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 360,
     "height": 60
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIInput",
     "label": "Label",
     "defaultText": ""
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 340,
       "height": 50
      }
     ]
    }
   ]
  },
  {
   "name": "YesButton",
   "position": [
    120,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "NoButton",
   "position": [
    -120,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60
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
