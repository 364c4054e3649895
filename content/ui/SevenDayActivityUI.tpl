{
 "name": "SevenDayActivityUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": true
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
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
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg",
       "width": 1600,
       "height": 900,
       "depth": 0
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      740,
      400,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Close",
       "width": 64,
       "height": 64,
       "depth": 3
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
  },
  {
   "name": "TabContainer",
   "position": [
    0,
    380,
    0
   ],
   "components": [
    {
     "type": "UIGrid",
     "arrangement": "Horizontal",
     "cellWidth": 180,
     "cellHeight": 70
    }
   ],
   "children": [
    {
     "name": "TabButton1",
     "position": [
      -540,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 1",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 1",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      -360,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 2",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 2",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton3",
     "position": [
      -180,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 3",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 3",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton4",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 4",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 4",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton5",
     "position": [
      180,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 5",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 5",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton6",
     "position": [
      360,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 6",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 6",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton7",
     "position": [
      540,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Tab_Bg",
       "width": 150,
       "height": 60,
       "depth": 2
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Selected",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 7",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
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
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Normal",
         "width": 150,
         "height": 60,
         "depth": 3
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
           "text": "Day 7",
           "width": 130,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        64,
        22,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "LockSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "Lock",
         "width": 40,
         "height": 40,
         "depth": 5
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
    -420,
    -40,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "InstructionsButton",
     "position": [
      -160,
      300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Help",
       "width": 48,
       "height": 48,
       "depth": 3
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
     "name": "PetSelect",
     "position": [
      0,
      80,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "left",
       "position": [
        0,
        0,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "Texture",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 360,
           "height": 360,
           "depth": 2
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -140,
          150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 60,
           "height": 60,
           "depth": 3
          }
         ]
        },
        {
         "name": "AttrSprite1",
         "position": [
          -140,
          90,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 48,
           "height": 48,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 48,
             "height": 20,
             "fontSize": 16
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
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 48,
             "height": 48,
             "depth": 4
            }
           ]
          },
          {
           "name": "PetAttr",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 40,
             "height": 40,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          -140,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 48,
           "height": 48,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 48,
             "height": 20,
             "fontSize": 16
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
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 48,
             "height": 48,
             "depth": 4
            }
           ]
          },
          {
           "name": "PetAttr",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 40,
             "height": 40,
             "depth": 4
            }
           ]
          }
         ]
        },
        {
         "name": "PetName",
         "position": [
          0,
          -170,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 32,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "LeftButton",
         "position": [
          -170,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ArrowLeft",
           "width": 48,
           "height": 64,
           "depth": 3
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
         "name": "RightButton",
         "position": [
          170,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ArrowRight",
           "width": 48,
           "height": 64,
           "depth": 3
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
         "name": "InformationButton",
         "position": [
          150,
          150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "Info",
           "width": 48,
           "height": 48,
           "depth": 3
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
     "name": "RwdContainer",
     "position": [
      0,
      -250,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "CardSprite",
       "position": [
        -200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "PointCard",
         "width": 90,
         "height": 90,
         "depth": 3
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
           "text": "0",
           "width": 80,
           "height": 30,
           "fontSize": 24
          }
         ]
        }
       ]
      },
      {
       "name": "ProgressBar",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "BarBg",
         "width": 420,
         "height": 20,
         "depth": 2
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground",
         "value": 0
        }
       ],
       "children": [
        {
         "name": "Foreground",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "Bar",
           "width": 420,
           "height": 20,
           "depth": 3
          }
         ]
        }
       ]
      },
      {
       "name": "Grid",
       "position": [
        -140,
        40,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "cellWidth": 70,
         "cellHeight": 90
        }
       ],
       "children": [
        {
         "name": "ItemWidget",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 80,
           "height": 80,
           "depth": 4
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
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 80,
             "height": 80,
             "depth": 4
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
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 72,
             "height": 72,
             "depth": 5
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            24,
            -28,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 70,
             "height": 22,
             "fontSize": 18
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
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80,
             "depth": 6
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "Shine",
             "width": 90,
             "height": 90,
             "depth": 7
            }
           ]
          },
          {
           "name": "DarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "Dark",
             "width": 80,
             "height": 80,
             "depth": 7
            }
           ]
          },
          {
           "name": "MaskSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "Mask",
             "width": 80,
             "height": 80,
             "depth": 7
            }
           ]
          },
          {
           "name": "ForeGround",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "Reached",
             "width": 80,
             "height": 80,
             "depth": 7
            }
           ]
          },
          {
           "name": "ReachNumberLabel",
           "position": [
            0,
            -55,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 22,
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
  },
  {
   "name": "RightContainer",
   "position": [
    240,
    -40,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BgContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "BGSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg",
         "width": 760,
         "height": 640,
         "depth": 1
        }
       ],
       "children": [
        {
         "name": "LeftTimeContainer",
         "position": [
          200,
          290,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "LeftTimeLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "00:00:00",
             "width": 200,
             "height": 30,
             "fontSize": 22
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
     "name": "TopContainer",
     "position": [
      -200,
      240,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Horizontal",
       "cellWidth": 170,
       "cellHeight": 70
      }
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
         "atlas": "CommonAtlas",
         "spriteName": "Tab_Bg",
         "width": 150,
         "height": 60,
         "depth": 2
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
           "atlas": "CommonAtlas",
           "spriteName": "Tab_Selected",
           "width": 150,
           "height": 60,
           "depth": 3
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
             "text": "",
             "width": 130,
             "height": 30,
             "fontSize": 22
            }
           ]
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
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "Tab_Normal",
           "width": 150,
           "height": 60,
           "depth": 3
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
             "text": "",
             "width": 130,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        },
        {
         "name": "Redpoint",
         "position": [
          64,
          22,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "RedPoint",
           "width": 20,
           "height": 20,
           "depth": 5
          }
         ]
        },
        {
         "name": "AnnotationLabel",
         "position": [
          0,
          -36,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 130,
           "height": 20,
           "fontSize": 16
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "QuestContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [],
     "children": [
      {
       "name": "ItemScrollView",
       "position": [
        -163,
        47,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 32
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
          163,
          120,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 700,
           "cellHeight": 130
          }
         ],
         "children": [
          {
           "name": "ItemWidget",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ListBg",
             "width": 700,
             "height": 120,
             "depth": 2
            }
           ],
           "children": [
            {
             "name": "RwdItemWidget",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 80,
               "height": 80,
               "depth": 4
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
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 80,
                 "height": 80,
                 "depth": 4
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
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 72,
                 "height": 72,
                 "depth": 5
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                24,
                -28,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 70,
                 "height": 22,
                 "fontSize": 18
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
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80,
                 "depth": 6
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 24,
                 "height": 24,
                 "depth": 7
                }
               ]
              }
             ]
            },
            {
             "name": "Grid",
             "position": [
              -300,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Horizontal",
               "cellWidth": 90,
               "cellHeight": 90
              }
             ]
            },
            {
             "name": "MiddleContainer",
             "position": [
              60,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "DescLabel",
               "position": [
                0,
                20,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 300,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "ProgressLabel",
               "position": [
                0,
                -20,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 200,
                 "height": 26,
                 "fontSize": 20
                }
               ]
              }
             ]
            },
            {
             "name": "RightContainer",
             "position": [
              280,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "ButtonContainer",
               "position": [
                0,
                0,
                0
               ],
               "components": [],
               "children": [
                {
                 "name": "GoButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "ButtonYellow",
                   "width": 140,
                   "height": 56,
                   "depth": 3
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
                     "text": "Go",
                     "width": 120,
                     "height": 46,
                     "fontSize": 22
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "GetRwdButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "ButtonYellow",
                   "width": 140,
                   "height": 56,
                   "depth": 3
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
                     "text": "Get",
                     "width": 120,
                     "height": 46,
                     "fontSize": 22
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "HadGetRwdSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Taken",
                 "width": 120,
                 "height": 60,
                 "depth": 4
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
    },
    {
     "name": "ShopContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [],
     "children": [
      {
       "name": "BuyScrollView",
       "position": [
        -316.8,
        102.9,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 32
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
          160,
          -40,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 340,
           "cellHeight": 310
          }
         ],
         "children": [
          {
           "name": "BuyWidget",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ListBg",
             "width": 330,
             "height": 300,
             "depth": 2
            }
           ],
           "children": [
            {
             "name": "TopContainer",
             "position": [
              0,
              110,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "DiscountSprite",
               "position": [
                -120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Discount",
                 "width": 70,
                 "height": 40,
                 "depth": 3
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
                   "width": 70,
                   "height": 30,
                   "fontSize": 20
                  }
                 ]
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                20,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 200,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              },
              {
               "name": "ProgressLabel1",
               "position": [
                120,
                -30,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemWidget",
             "position": [
              0,
              30,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
               "width": 80,
               "height": 80,
               "depth": 4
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
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 80,
                 "height": 80,
                 "depth": 4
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
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 72,
                 "height": 72,
                 "depth": 5
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                24,
                -28,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 70,
                 "height": 22,
                 "fontSize": 18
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
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 80,
                 "height": 80,
                 "depth": 6
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 24,
                 "height": 24,
                 "depth": 7
                }
               ]
              }
             ]
            },
            {
             "name": "MiddleContainer",
             "position": [
              0,
              -50,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "OriginalLabel",
               "position": [
                -60,
                0,
                0
               ],
               "components": [],
               "children": [
                {
                 "name": "GoldSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 30,
                   "height": 30,
                   "depth": 3
                  }
                 ]
                },
                {
                 "name": "NameLabel",
                 "position": [
                  40,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 100,
                   "height": 26,
                   "fontSize": 20
                  }
                 ]
                }
               ]
              },
              {
               "name": "DiscountLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [],
               "children": [
                {
                 "name": "GoldSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "",
                   "width": 30,
                   "height": 30,
                   "depth": 3
                  }
                 ]
                },
                {
                 "name": "NameLabel",
                 "position": [
                  40,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 100,
                   "height": 26,
                   "fontSize": 20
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
              0,
              -110,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "ButtonContainer",
               "position": [
                0,
                0,
                0
               ],
               "components": [],
               "children": [
                {
                 "name": "BuyButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "ButtonYellow",
                   "width": 160,
                   "height": 56,
                   "depth": 3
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
                     "text": "Buy",
                     "width": 140,
                     "height": 46,
                     "fontSize": 22
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "NoBuyButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "atlas": "CommonAtlas",
                   "spriteName": "ButtonYellow",
                   "width": 160,
                   "height": 56,
                   "depth": 3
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
                     "text": "Sold out",
                     "width": 140,
                     "height": 46,
                     "fontSize": 22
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
     ]
    }
   ]
  }
 ]
}