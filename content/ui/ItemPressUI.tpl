{
 "name": "ItemPressUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 90
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
    }
   ]
  },
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 400,
     "height": 255,
     "depth": 0
    }
   ]
  },
  {
   "name": "RwdItemButton",
   "position": [
    -110,
    60,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100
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
     "name": "BgSprite",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "ItemSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "atlas": "UI1Atlas",
       "spriteName": "djk1"
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "position": [
      -35,
      35,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      20,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 24,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      0,
      -70,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 24,
       "fontSize": 18
      }
     ]
    }
   ]
  },
  {
   "name": "NameLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 220,
     "height": 30
    }
   ],
   "position": [
    40,
    90,
    0
   ]
  },
  {
   "name": "NumberTitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Held",
     "width": 60,
     "height": 24
    }
   ],
   "position": [
    10,
    50,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "NumberLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 100,
       "height": 24
      }
     ],
     "position": [
      80,
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "DescLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 360,
     "height": 30,
     "overflow": "ResizeHeight"
    }
   ],
   "position": [
    0,
    -40,
    0
   ]
  }
 ]
}
