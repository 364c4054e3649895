{
 "name": "PetWearDegreeItemUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 64
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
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
   "name": "RwdItemWidget",
   "position": [
    0,
    120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "",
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
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ItemBg",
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
       "atlas": "CommonAtlas",
       "spriteName": "",
       "width": 90,
       "height": 90
      }
     ]
    },
    {
     "name": "NumberLabel",
     "position": [
      30,
      -35,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 24
      }
     ]
    },
    {
     "name": "QualitySprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "",
       "width": 100,
       "height": 100
      }
     ]
    },
    {
     "name": "PiecesSprite",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "",
       "width": 30,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "ItemNameLabel",
   "position": [
    0,
    40,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 300,
     "height": 30
    }
   ]
  },
  {
   "name": "ItemNumLabel",
   "position": [
    -60,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "Held",
     "width": 100,
     "height": 30
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      80,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "DescribeLabel",
   "position": [
    0,
    -60,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 400,
     "height": 60
    }
   ]
  },
  {
   "name": "UseButton",
   "position": [
    0,
    -160,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Wear",
       "width": 140,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
