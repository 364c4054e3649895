{
 "name": "VipBuyUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": true
  }
 ],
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
   "name": "VipContainer",
   "position": [
    0,
    420,
    0
   ],
   "children": [
    {
     "name": "VipTitleLabel",
     "position": [
      -600,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "VIP",
       "width": 80,
       "height": 30,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "VipLevelLabel",
     "position": [
      -520,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 60,
       "height": 30,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "PayTotalLabel",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 30,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "NextCostLabel",
     "position": [
      -60,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 30,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "BoxButton",
     "position": [
      300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 70,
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
       "name": "LevelLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 140,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ],
     "active": false
    }
   ]
  },
  {
   "name": "TabContainer",
   "position": [
    -820,
    200,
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
       "width": 180,
       "height": 90,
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
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 90,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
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
         "width": 180,
         "height": 90,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ],
       "active": false
      },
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
         "text": "Diamonds",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      0,
      -110,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 90,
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
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 90,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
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
         "width": 180,
         "height": 90,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ],
       "active": false
      },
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
         "text": "Cards",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ChargeInfoContainer",
   "position": [
    100,
    -40,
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
        1300,
        760
       ],
       "depth": 2
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        -480,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "cellWidth": 320,
         "cellHeight": 360,
         "maxPerLine": 0
        }
       ]
      },
      {
       "name": "ChargeItem",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 280,
         "height": 320,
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
         "name": "TitleLabel",
         "position": [
          0,
          130,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 30,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "IconSprite",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "depth": 2
          }
         ]
        },
        {
         "name": "FirstChargeContainer",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 240,
           "height": 36,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "depth": 2
          }
         ],
         "children": [
          {
           "name": "FistGetDiamondLabel",
           "position": [
            0,
            0,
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
          }
         ]
        },
        {
         "name": "GetDimondContainer",
         "position": [
          0,
          -70,
          0
         ],
         "children": [
          {
           "name": "GetDiamondLabel",
           "position": [
            0,
            0,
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
          }
         ]
        },
        {
         "name": "AncientContainer",
         "position": [
          0,
          -100,
          0
         ],
         "children": [
          {
           "name": "AncientGoldLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "AncientSivlerLabel",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "BuyButton",
         "position": [
          0,
          -135,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 50,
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
             "width": 180,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ],
   "active": false
  },
  {
   "name": "CardInfoContainer",
   "position": [
    100,
    -40,
    0
   ],
   "children": [
    {
     "name": "MonthCardWidget",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 520,
       "height": 640,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        280,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Month Card",
         "width": 300,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "PayGetNumberContainer",
       "position": [
        -40,
        190,
        0
       ],
       "children": [
        {
         "name": "TotalGetNumberSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        },
        {
         "name": "TotalGetNumberSprite2",
         "position": [
          28,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        },
        {
         "name": "TotalGetNumberSprite3",
         "position": [
          56,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        },
        {
         "name": "TotalGetNumberSprite4",
         "position": [
          84,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        }
       ]
      },
      {
       "name": "DayGetNumberLabel",
       "position": [
        0,
        110,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "TotalGetNumberLabel",
       "position": [
        0,
        70,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "RemainingTimeLabel",
       "position": [
        0,
        30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "ItemContainer",
       "position": [
        0,
        -60,
        0
       ],
       "children": [
        {
         "name": "ItemWidget1",
         "position": [
          -180,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemWidget2",
         "position": [
          -60,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemWidget3",
         "position": [
          60,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemWidget4",
         "position": [
          180,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "BuyButton",
       "position": [
        0,
        -240,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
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
           "width": 180,
           "height": 30,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "BuyStateSprite",
       "position": [
        0,
        -240,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "ForeverCardWidget",
     "position": [
      300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 520,
       "height": 640,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        280,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Permanent Card",
         "width": 300,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "PayGetNumberContainer",
       "position": [
        -40,
        190,
        0
       ],
       "children": [
        {
         "name": "TotalGetNumberSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        },
        {
         "name": "TotalGetNumberSprite2",
         "position": [
          28,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        },
        {
         "name": "TotalGetNumberSprite3",
         "position": [
          56,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        },
        {
         "name": "TotalGetNumberSprite4",
         "position": [
          84,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "DiamondCard_Text_01",
           "depth": 3
          }
         ]
        }
       ]
      },
      {
       "name": "DayGetNumberLabel",
       "position": [
        0,
        110,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "TotalGetNumberLabel",
       "position": [
        0,
        70,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "RemainingTimeLabel",
       "position": [
        0,
        30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      },
      {
       "name": "ItemContainer",
       "position": [
        0,
        -60,
        0
       ],
       "children": [
        {
         "name": "ItemWidget1",
         "position": [
          -180,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemWidget2",
         "position": [
          -60,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemWidget3",
         "position": [
          60,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "ItemWidget4",
         "position": [
          180,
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "BuyButton",
       "position": [
        0,
        -240,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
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
           "width": 180,
           "height": 30,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "BuyStateSprite",
       "position": [
        0,
        -240,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ],
       "active": false
      }
     ]
    }
   ],
   "active": false
  },
  {
   "name": "BackButton",
   "position": [
    850,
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
       "height": 30,
       "fontSize": 20
      }
     ]
    }
   ]
  }
 ]
}
