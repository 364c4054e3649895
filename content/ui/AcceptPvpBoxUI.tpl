{
 "name": "AcceptPvpBoxUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 640,
     "height": 360
    }
   ]
  },
  {
   "name": "ContentLabel",
   "position": [
    0,
    40,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 80,
     "supportEncoding": true
    },
    {
     "type": "UICollider"
    }
   ]
  },
  {
   "name": "YesButton",
   "position": [
    -140,
    -110,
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
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Accept",
       "width": 160,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "NoButton",
   "position": [
    140,
    -110,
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
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Decline",
       "width": 160,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
