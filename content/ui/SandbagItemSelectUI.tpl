{
 "name": "SandbagItemSelectUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 50
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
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
    }
   ]
  },
  {
   "name": "TopContainer",
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        600,
        360
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        -220,
        125,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "Alphabetic",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 5
        }
       ]
      }
     ]
    },
    {
     "name": "ItemWidget",
     "components": [
      {
       "type": "UIWidget",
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
       "name": "IconSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        30,
        -36,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 24,
         "fontSize": 18,
         "depth": 5
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 6,
         "atlas": "UI1Atlas",
         "spriteName": "Select"
        }
       ]
      },
      {
       "name": "MaskingSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 5,
         "atlas": "UI1Atlas",
         "spriteName": "Mask"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ConfirmButton",
   "position": [
    0,
    -260,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
       "width": 160,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ]
    }
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    320,
    240,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 60,
     "height": 60,
     "depth": 3,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
