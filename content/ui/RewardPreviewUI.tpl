{
 "name": "RewardPreviewUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 46
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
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
       "width": 900,
       "height": 640
      }
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "position": [
    0,
    270,
    0
   ],
   "children": [
    {
     "name": "TitleBar",
     "children": [
      {
       "name": "Type",
       "children": [
        {
         "name": "TypeSprite",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 48,
           "height": 48
          }
         ]
        },
        {
         "name": "TypeLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 40,
           "fontSize": 26
          }
         ]
        }
       ]
      },
      {
       "name": "RatioCheck",
       "position": [
        360,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 44,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TabButtonContainer",
   "position": [
    -360,
    0,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        160,
        480
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "TabWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 150,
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
           "width": 140,
           "height": 40,
           "fontSize": 22
          }
         ]
        },
        {
         "name": "Sprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 48
          }
         ]
        }
       ]
      },
      {
       "name": "Grid",
       "position": [
        0,
        200,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "maxPerLine": 0,
         "cellWidth": 150,
         "cellHeight": 70
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TabBodyContainer",
   "position": [
    80,
    0,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        640,
        480
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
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
        }
       ]
      },
      {
       "name": "Table",
       "position": [
        -260,
        200,
        0
       ],
       "components": [
        {
         "type": "UITable",
         "columns": 5,
         "padding": [
          10,
          10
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