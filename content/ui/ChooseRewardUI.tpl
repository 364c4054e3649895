{
 "name": "ChooseRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 61
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "isRepelSeceneUI": false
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
       "width": 1920,
       "height": 1080,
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
    },
    {
     "name": "CloseButton",
     "position": [
      420,
      220,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 50,
       "height": 50,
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
         "text": "X",
         "width": 30,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TitleLabel",
   "position": [
    0,
    200,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 500,
     "height": 40,
     "fontSize": 28
    }
   ]
  },
  {
   "name": "RwdItemContainer",
   "position": [
    0,
    35,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "RwdScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        700,
        200
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 0,
         "cellWidth": 130,
         "cellHeight": 150
        }
       ],
       "children": []
      },
      {
       "name": "RwdItemButton",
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
         "name": "SelectSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          }
         ]
        },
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
      }
     ]
    }
   ]
  },
  {
   "name": "SelectButton",
   "position": [
    0,
    -200,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 60,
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
       "width": 180,
       "height": 40,
       "fontSize": 26
      }
     ]
    }
   ]
  }
 ]
}
