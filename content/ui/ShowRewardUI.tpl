{
 "name": "ShowRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 62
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
      200,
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
  }
 ]
}
