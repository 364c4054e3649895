{
 "name": "ItemConvertUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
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
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
     "name": "BackBgSperite",
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 640,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 0
      }
     ],
     "children": [
      {
       "name": "CloseButton",
       "position": [
        420,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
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
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -200,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      150,
      0
     ],
     "children": [
      {
       "name": "RwdItemWidget1",
       "position": [
        -130,
        0,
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
       "name": "RwdItemWidget2",
       "position": [
        130,
        0,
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
       "name": "ItemNameLabel",
       "position": [
        130,
        -80,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 220,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -40,
      0
     ],
     "children": [
      {
       "name": "MinusButton",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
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
           "text": "-",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "AddButton",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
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
           "text": "+",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "MaxButton",
       "position": [
        250,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
           "text": "Max",
           "width": 60,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ExpendLabel",
       "position": [
        20,
        -80,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
        }
       ]
      },
      {
       "name": "CurrencyType",
       "position": [
        -100,
        -80,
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
       "name": "ConverButton",
       "position": [
        0,
        -170,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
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
           "text": "Convert",
           "width": 140,
           "height": 30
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
   "name": "RightContainer",
   "position": [
    260,
    0,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        320,
        480
       ],
       "depth": 0
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "cellWidth": 320,
         "cellHeight": 120,
         "maxPerLine": 1
        }
       ],
       "children": [
        {
         "name": "ItemWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 110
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
            -100,
            0,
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
           "name": "ItemName",
           "position": [
            60,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemDesc",
           "position": [
            60,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 40
            }
           ]
          },
          {
           "name": "SelectBody",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 304,
             "height": 114,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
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
