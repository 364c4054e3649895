{
 "name": "NpcStoreUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 22
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
         "text": "Back",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "MallContainer",
   "children": [
    {
     "name": "ItemContainer",
     "children": [
      {
       "name": "ScrollView",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1000,
          760
         ],
         "depth": 2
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
          -360,
          300,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 240,
           "cellHeight": 280,
           "maxPerLine": 4
          }
         ]
        },
        {
         "name": "ItemButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 260,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "depth": 1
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
           "name": "RwdItemWidget",
           "position": [
            0,
            40,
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
             "position": [
              0,
              0,
              0
             ],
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
             "position": [
              0,
              0,
              0
             ],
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
             "position": [
              0,
              0,
              0
             ],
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
               "text": "",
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
               "text": "",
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
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NumberContainer",
           "position": [
            0,
            -70,
            0
           ],
           "children": [
            {
             "name": "ItemSprite",
             "position": [
              -40,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ]
            },
            {
             "name": "CostLabel",
             "position": [
              30,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "CanBuyLimitTitleLabel",
           "position": [
            0,
            110,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Left today",
             "width": 200,
             "height": 26,
             "fontSize": 18
            }
           ],
           "active": false,
           "children": [
            {
             "name": "CanBuyLimitLabel",
             "position": [
              0,
              -24,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 26,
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
   ]
  }
 ]
}
