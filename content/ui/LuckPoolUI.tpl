{
 "name": "LuckPoolUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "ExitButton",
     "components": [
      {
       "type": "UISprite",
       "width": 60,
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
     "position": [
      880,
      480,
      0
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 60,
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
     "position": [
      -880,
      480,
      0
     ]
    }
   ]
  },
  {
   "name": "AtyTimeContainer",
   "children": [
    {
     "name": "AtyTimeLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 500,
       "height": 28,
       "fontSize": 20
      }
     ]
    }
   ],
   "position": [
    -380,
    420,
    0
   ]
  },
  {
   "name": "CenterContainer",
   "children": [
    {
     "name": "ItemContainer",
     "children": [
      {
       "name": "Item1",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        0,
        300,
        0
       ]
      },
      {
       "name": "Item2",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        115,
        277,
        0
       ]
      },
      {
       "name": "Item3",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        212,
        212,
        0
       ]
      },
      {
       "name": "Item4",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        277,
        115,
        0
       ]
      },
      {
       "name": "Item5",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        300,
        0,
        0
       ]
      },
      {
       "name": "Item6",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        277,
        -115,
        0
       ]
      },
      {
       "name": "Item7",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        212,
        -212,
        0
       ]
      },
      {
       "name": "Item8",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        115,
        -277,
        0
       ]
      },
      {
       "name": "Item9",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        0,
        -300,
        0
       ]
      },
      {
       "name": "Item10",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -115,
        -277,
        0
       ]
      },
      {
       "name": "Item11",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -212,
        -212,
        0
       ]
      },
      {
       "name": "Item12",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -277,
        -115,
        0
       ]
      },
      {
       "name": "Item13",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -300,
        0,
        0
       ]
      },
      {
       "name": "Item14",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -277,
        115,
        0
       ]
      },
      {
       "name": "Item15",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -212,
        212,
        0
       ]
      },
      {
       "name": "Item16",
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 140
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
             "atlas": "UI1Atlas",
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
           "name": "MarkSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "Mark"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemName",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ],
         "position": [
          0,
          -62,
          0
         ]
        },
        {
         "name": "BlinkObject",
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 150,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ],
         "active": false
        }
       ],
       "position": [
        -115,
        277,
        0
       ]
      }
     ],
     "position": [
      -380,
      0,
      0
     ]
    },
    {
     "name": "ButtonContainer",
     "children": [
      {
       "name": "FreeDesc",
       "children": [
        {
         "name": "NumberSprite1",
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 56
          }
         ],
         "position": [
          -50,
          0,
          0
         ]
        },
        {
         "name": "NumberSprite2",
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 56
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        },
        {
         "name": "NumberSprite3",
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 56
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        },
        {
         "name": "LimitLabel",
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 28,
             "fontSize": 20
            }
           ]
          }
         ],
         "position": [
          0,
          -50,
          0
         ]
        },
        {
         "name": "NumberLabel",
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 28,
             "fontSize": 20
            }
           ]
          }
         ],
         "position": [
          0,
          -85,
          0
         ]
        }
       ]
      },
      {
       "name": "Button1",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 70,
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
         "name": "Redpoint",
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ],
         "position": [
          80,
          28,
          0
         ],
         "active": false
        }
       ],
       "position": [
        -100,
        -140,
        0
       ]
      },
      {
       "name": "Button5",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 70,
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
         "name": "Redpoint",
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ],
         "position": [
          80,
          28,
          0
         ],
         "active": false
        }
       ],
       "position": [
        100,
        -140,
        0
       ]
      }
     ],
     "position": [
      -380,
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "children": [
    {
     "name": "InformationContainer",
     "children": [
      {
       "name": "Information",
       "children": [
        {
         "name": "ScrollView",
         "components": [
          {
           "type": "UIPanel",
           "depth": 62,
           "clipping": "SoftClip",
           "clipSize": [
            400,
            260
           ]
          }
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 380,
             "height": 28,
             "fontSize": 18
            }
           ],
           "active": false
          },
          {
           "name": "Grid",
           "components": [
            {
             "type": "UIGrid",
             "cellHeight": 32,
             "maxPerLine": 1
            }
           ]
          }
         ],
         "position": [
          87,
          96,
          0
         ]
        },
        {
         "name": "DragBar",
         "components": [
          {
           "type": "UISprite",
           "width": 12,
           "height": 260
          },
          {
           "type": "UIProgressBar"
          }
         ],
         "position": [
          300,
          96,
          0
         ]
        },
        {
         "name": "NoRecordLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 28,
           "fontSize": 20
          }
         ],
         "position": [
          87,
          96,
          0
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PromptContainer",
       "children": [
        {
         "name": "PurchaseInfo",
         "children": [
          {
           "name": "PurchaseNum",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 28,
             "fontSize": 20
            }
           ]
          }
         ],
         "position": [
          0,
          -80,
          0
         ]
        },
        {
         "name": "NoChanceLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 28,
           "fontSize": 20
          }
         ],
         "position": [
          0,
          -80,
          0
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PayButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 64,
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
       "position": [
        0,
        -140,
        0
       ]
      },
      {
       "name": "InformationButton",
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
       "position": [
        230,
        200,
        0
       ]
      }
     ],
     "position": [
      0,
      60,
      0
     ]
    },
    {
     "name": "ButtomContainer",
     "children": [
      {
       "name": "CenterPoint",
       "children": [
        {
         "name": "UIGrid",
         "children": [
          {
           "name": "RewardBox1",
           "children": [
            {
             "name": "PreOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxReady"
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "active": false
            },
            {
             "name": "UnOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxClosed"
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
             "name": "Opened",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxOpened"
              }
             ],
             "active": false
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 24,
               "fontSize": 20
              }
             ],
             "position": [
              0,
              -50,
              0
             ]
            },
            {
             "name": "CompleteSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "atlas": "CommonAtlas",
               "spriteName": "BoxGlow"
              }
             ],
             "active": false
            }
           ],
           "position": [
            -240,
            0,
            0
           ]
          },
          {
           "name": "RewardBox2",
           "children": [
            {
             "name": "PreOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxReady"
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "active": false
            },
            {
             "name": "UnOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxClosed"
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
             "name": "Opened",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxOpened"
              }
             ],
             "active": false
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 24,
               "fontSize": 20
              }
             ],
             "position": [
              0,
              -50,
              0
             ]
            },
            {
             "name": "CompleteSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "atlas": "CommonAtlas",
               "spriteName": "BoxGlow"
              }
             ],
             "active": false
            }
           ],
           "position": [
            -120,
            0,
            0
           ]
          },
          {
           "name": "RewardBox3",
           "children": [
            {
             "name": "PreOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxReady"
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "active": false
            },
            {
             "name": "UnOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxClosed"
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
             "name": "Opened",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxOpened"
              }
             ],
             "active": false
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 24,
               "fontSize": 20
              }
             ],
             "position": [
              0,
              -50,
              0
             ]
            },
            {
             "name": "CompleteSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "atlas": "CommonAtlas",
               "spriteName": "BoxGlow"
              }
             ],
             "active": false
            }
           ],
           "position": [
            0,
            0,
            0
           ]
          },
          {
           "name": "RewardBox4",
           "children": [
            {
             "name": "PreOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxReady"
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "active": false
            },
            {
             "name": "UnOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxClosed"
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
             "name": "Opened",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxOpened"
              }
             ],
             "active": false
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 24,
               "fontSize": 20
              }
             ],
             "position": [
              0,
              -50,
              0
             ]
            },
            {
             "name": "CompleteSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "atlas": "CommonAtlas",
               "spriteName": "BoxGlow"
              }
             ],
             "active": false
            }
           ],
           "position": [
            120,
            0,
            0
           ]
          },
          {
           "name": "RewardBox5",
           "children": [
            {
             "name": "PreOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxReady"
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "active": false
            },
            {
             "name": "UnOpen",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxClosed"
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
             "name": "Opened",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "atlas": "CommonAtlas",
               "spriteName": "BoxOpened"
              }
             ],
             "active": false
            },
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 24,
               "fontSize": 20
              }
             ],
             "position": [
              0,
              -50,
              0
             ]
            },
            {
             "name": "CompleteSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "atlas": "CommonAtlas",
               "spriteName": "BoxGlow"
              }
             ],
             "active": false
            }
           ],
           "position": [
            240,
            0,
            0
           ]
          }
         ],
         "position": [
          0,
          40,
          0
         ]
        },
        {
         "name": "Current",
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 28,
             "fontSize": 20
            }
           ]
          }
         ],
         "position": [
          -320,
          -20,
          0
         ]
        },
        {
         "name": "Slider",
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 16
          },
          {
           "type": "UISlider"
          }
         ],
         "position": [
          0,
          -20,
          0
         ]
        }
       ]
      }
     ],
     "position": [
      0,
      -300,
      0
     ]
    }
   ],
   "position": [
    400,
    0,
    0
   ]
  }
 ]
}
