{
 "name": "SweepGainApproachUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 58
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
   "name": "DownContainer",
   "position": [
    0,
    -20,
    0
   ],
   "children": [
    {
     "name": "RewardScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 2
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "position": [
      1,
      251.614,
      0
     ],
     "children": [
      {
       "name": "Table",
       "components": [
        {
         "type": "UITable",
         "columns": 1,
         "padding": [
          0,
          10
         ]
        }
       ],
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "Widget",
         "components": [
          {
           "type": "UIWidget",
           "width": 700,
           "height": 200
          },
          {
           "type": "UITable",
           "columns": 1,
           "padding": [
            0,
            6
           ]
          }
         ],
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "TOPLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 30
            }
           ],
           "position": [
            0,
            0,
            0
           ]
          },
          {
           "name": "Grid",
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Horizontal",
             "maxPerLine": 6,
             "cellWidth": 110,
             "cellHeight": 110
            }
           ],
           "position": [
            -280,
            -60,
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
              },
              {
               "type": "TweenScale",
               "from": [
                1,
                1,
                1
               ],
               "to": [
                1,
                1,
                1
               ],
               "duration": 0.2,
               "style": "Once",
               "enabled": false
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
            }
           ]
          },
          {
           "name": "Widget",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 200,
             "height": 30,
             "depth": 2
            }
           ],
           "position": [
            0,
            -140,
            0
           ],
           "active": false
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ScrollBar",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 20,
       "height": 500,
       "depth": 1
      },
      {
       "type": "UIProgressBar",
       "foreground": "Foreground"
      }
     ],
     "position": [
      380,
      0,
      0
     ],
     "children": [
      {
       "name": "Foreground",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 20,
         "height": 500,
         "depth": 2
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "GetButton",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 200,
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
    -300,
    0
   ]
  }
 ]
}
