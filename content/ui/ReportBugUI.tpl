{
 "name": "ReportBugUI",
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
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": -1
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
     "width": 640,
     "height": 400
    }
   ]
  },
  {
   "name": "CodeInput",
   "position": [
    0,
    40,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 560,
     "height": 200
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIInput",
     "multiLine": true,
     "label": "Label"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 540,
       "height": 180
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
       "text": "",
       "width": 140,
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
       "text": "",
       "width": 140,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
