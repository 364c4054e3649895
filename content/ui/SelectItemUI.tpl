{
 "name": "SelectItemUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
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
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      420,
      300,
      0
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ],
     "position": [
      0,
      300,
      0
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "position": [
    0,
    40,
    0
   ],
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "depth": 2
      }
     ],
     "position": [
      5,
      -118,
      0
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 5,
         "cellWidth": 130,
         "cellHeight": 130,
         "sorting": "Alphabetic"
        }
       ],
       "position": [
        -260,
        220,
        0
       ]
      }
     ]
    },
    {
     "name": "ItemWidget",
     "components": [
      {
       "type": "UIWidget",
       "width": 120,
       "height": 120
      }
     ],
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RwdItemWidget",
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
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ],
         "active": false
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
           "atlas": "CommonAtlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ],
         "position": [
          -35,
          35,
          0
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ],
         "position": [
          20,
          -35,
          0
         ]
        },
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 20
          }
         ],
         "position": [
          0,
          -70,
          0
         ],
         "active": false
        }
       ]
      },
      {
       "name": "CheckSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 36,
         "height": 36,
         "depth": 3
        }
       ],
       "position": [
        35,
        35,
        0
       ],
       "active": false
      }
     ]
    },
    {
     "name": "NoThingContainer",
     "children": [
      {
       "name": "NoThingLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 400,
         "height": 30
        }
       ],
       "position": [
        0,
        0,
        0
       ]
      }
     ],
     "active": false
    }
   ]
  },
  {
   "name": "ConfirmButton",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 160,
     "height": 60,
     "depth": 1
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
    -280,
    0
   ]
  }
 ]
}
