{
 "name": "HotUpdateUI",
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
   "name": "Content1Label",
   "position": [
    0,
    70,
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
   "name": "ResourceSizeTitleLabel",
   "position": [
    0,
    20,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 300,
     "height": 40
    }
   ],
   "children": [
    {
     "name": "ABSizeTitleLabel",
     "position": [
      200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "WifiLabel",
   "position": [
    0,
    -40,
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
       "text": "Download",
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
       "text": "Quit",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
