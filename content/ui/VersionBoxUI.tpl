{
 "name": "VersionBoxUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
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
     "height": 400
    }
   ]
  },
  {
   "name": "TitleLabel",
   "position": [
    0,
    150,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 200,
     "height": 40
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
     "height": 40
    }
   ]
  },
  {
   "name": "OkButton",
   "active": false,
   "position": [
    0,
    -130,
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
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "YesButton",
   "active": false,
   "position": [
    -140,
    -130,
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
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "NoButton",
   "active": false,
   "position": [
    140,
    -130,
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
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
