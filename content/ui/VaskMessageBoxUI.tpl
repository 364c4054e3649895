{
 "name": "VaskMessageBoxUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "isBlurMainCamera": true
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
       "text": "OK",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "YesButton",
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
       "text": "Yes",
       "width": 200,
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
       "text": "No",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
