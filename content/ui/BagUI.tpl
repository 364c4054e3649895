{
 "name": "BagUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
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
    },
    {
     "name": "NullSprite",
     "position": [
      -150,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 300,
       "height": 200
      }
     ]
    },
    {
     "name": "RideButton",
     "position": [
      -840,
      -600,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
         "text": "Rides",
         "width": 120,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TabContainer",
   "position": [
    -840,
    330,
    0
   ],
   "children": [
    {
     "name": "TabButton1",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Recover",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        60,
        25,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      0,
      -150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Items",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        60,
        25,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton3",
     "position": [
      0,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Machines",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        60,
        25,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton4",
     "position": [
      0,
      -450,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Holdings",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        60,
        25,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton5",
     "position": [
      0,
      -600,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Pieces",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        60,
        25,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton6",
     "position": [
      0,
      -750,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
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
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Important",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        60,
        25,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ItemContainer",
   "children": [
    {
     "name": "ScrollView",
     "position": [
      -155,
      -66,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        720,
        760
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
         "cellWidth": 120,
         "cellHeight": 120,
         "maxPerLine": 6
        }
       ]
      },
      {
       "name": "ItemButton",
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 110,
         "atlas": "UI1Atlas",
         "spriteName": "djk1"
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
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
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
           "width": 96,
           "height": 96
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -38,
          38,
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
         "name": "LittleSignSprite",
         "position": [
          38,
          38,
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
         "name": "ItemNameLabel",
         "position": [
          0,
          -30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "NumberBgSprite",
         "position": [
          25,
          -40,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 56,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "CheckSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          }
         ]
        },
        {
         "name": "RedpointSprite",
         "position": [
          45,
          45,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ItemInfoContainer",
     "position": [
      520,
      0,
      0
     ],
     "children": [
      {
       "name": "ItemContainer",
       "position": [
        -120,
        200,
        0
       ],
       "children": [
        {
         "name": "BgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "atlas": "UI3Atlas",
           "spriteName": "djk1"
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
           "width": 96,
           "height": 96
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -38,
          38,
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
         "name": "LittleSignSprite",
         "position": [
          38,
          38,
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
         "name": "ItemNameLabel",
         "position": [
          0,
          -30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 24,
           "fontSize": 16
          }
         ]
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        60,
        220,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 240,
         "height": 30
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        60,
        180,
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
       "name": "DescLabel",
       "position": [
        0,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 360,
         "height": 120
        }
       ]
      },
      {
       "name": "SaleContainer",
       "position": [
        0,
        -60,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "CoinSprite",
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
         "name": "PriceLabel",
         "position": [
          30,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "UseButton",
       "position": [
        -80,
        -160,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
         "name": "RedpointSprite",
         "position": [
          60,
          25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ]
        },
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
           "text": "Use",
           "width": 120,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "CarryButton",
       "position": [
        80,
        -160,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "text": "Hold",
           "width": 120,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SaleButton",
       "position": [
        -80,
        -240,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "text": "Sell",
           "width": 120,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ConvertButton",
       "position": [
        80,
        -240,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "width": 120,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ObtainmentButton",
       "position": [
        0,
        -320,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "text": "Obtain",
           "width": 120,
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
   "name": "RideContainer",
   "active": false,
   "children": [
    {
     "name": "ScrollView",
     "position": [
      -307,
      -114,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        720,
        760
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
         "cellWidth": 120,
         "cellHeight": 120,
         "maxPerLine": 6
        }
       ]
      },
      {
       "name": "ItemButton",
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 110,
         "atlas": "UI1Atlas",
         "spriteName": "djk1"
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
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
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
           "width": 96,
           "height": 96
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -38,
          38,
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
         "name": "LittleSignSprite",
         "position": [
          38,
          38,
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
         "name": "ItemNameLabel",
         "position": [
          0,
          -30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "NumberBgSprite",
         "position": [
          25,
          -40,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 56,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "CheckSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          }
         ]
        },
        {
         "name": "RedpointSprite",
         "position": [
          45,
          45,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "RideInfoContainer",
     "position": [
      520,
      0,
      0
     ],
     "children": [
      {
       "name": "ModelTexture",
       "position": [
        0,
        160,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 360,
         "height": 360
        }
       ]
      },
      {
       "name": "DescLabel",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 360,
         "height": 90
        }
       ]
      },
      {
       "name": "SaleContainer",
       "position": [
        0,
        -130,
        0
       ],
       "children": [
        {
         "name": "CoinSprite",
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
         "name": "PriceLabel",
         "position": [
          30,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "UseButton",
       "position": [
        -80,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "text": "",
           "width": 120,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SaleButton",
       "position": [
        80,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "text": "Sell",
           "width": 120,
           "height": 30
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
