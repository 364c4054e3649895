{
 "name": "RuneConvertNewUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 47
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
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
       "width": 1920,
       "height": 1080,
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 1900,
         "height": 30,
         "depth": 4
        }
       ]
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      560,
      320,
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
         "text": "X",
         "width": 40,
         "height": 30,
         "depth": 4
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RuneContainer",
   "position": [
    -260,
    60,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "NameLabel",
     "position": [
      0,
      -90,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 280,
       "height": 30,
       "depth": 4
      }
     ]
    },
    {
     "name": "RuneButton",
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
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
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
       "name": "RuneSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 1,
         "atlas": "RuneAtlas",
         "spriteName": ""
        }
       ],
       "children": [
        {
         "name": "NewSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 1,
           "atlas": "RuneAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "StarSprite",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 16,
         "depth": 1,
         "atlas": "RuneAtlas",
         "spriteName": ""
        }
       ]
      },
      {
       "name": "LvLabel",
       "position": [
        30,
        30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 60,
         "height": 30,
         "depth": 4
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        -36,
        36,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24,
         "depth": 1,
         "atlas": "RuneAtlas",
         "spriteName": ""
        }
       ]
      },
      {
       "name": "DiscardSprite",
       "position": [
        36,
        36,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24,
         "depth": 1,
         "atlas": "RuneAtlas",
         "spriteName": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ConvertItemContainer",
   "position": [
    160,
    60,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "NewScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 50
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
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 4,
         "arrangement": "Horizontal"
        }
       ]
      },
      {
       "name": "DuskItemWidget",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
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
           "depth": 2,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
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
           "width": 80,
           "height": 80,
           "depth": 3,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          30,
          -36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 24,
           "depth": 5
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -36,
          36,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
          }
         ]
        },
        {
         "name": "RuneButton",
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
           "height": 100,
           "depth": 1,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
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
           "name": "RuneSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80,
             "depth": 1,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "children": [
            {
             "name": "NewSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 1,
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 16,
             "depth": 1,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30,
             "depth": 4
            }
           ]
          },
          {
           "name": "LockSprite",
           "position": [
            -36,
            36,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "depth": 1,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ]
          },
          {
           "name": "DiscardSprite",
           "position": [
            36,
            36,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "depth": 1,
             "atlas": "RuneAtlas",
             "spriteName": ""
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
  },
  {
   "name": "ConvertButton",
   "position": [
    160,
    -200,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 160,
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Exchange",
       "width": 140,
       "height": 30,
       "depth": 4
      }
     ]
    }
   ]
  }
 ]
}
