{
 "name": "IntimacyInheritUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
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
     "name": "BgSprite",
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
     "name": "BackBgSperite",
     "components": [
      {
       "type": "UISprite",
       "width": 1200,
       "height": 700,
       "depth": 0
      }
     ],
     "children": [
      {
       "name": "BgTitleLabel",
       "position": [
        0,
        320,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 30,
         "fontSize": 20,
         "depth": 5,
         "text": "Intimacy inheritance"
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
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 60
    }
   ],
   "children": [
    {
     "name": "SortButton",
     "position": [
      280,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 50,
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
     ]
    },
    {
     "name": "SortTitleLabel",
     "position": [
      60,
      0,
      0
     ],
     "children": [
      {
       "name": "SortButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
         "name": "SortLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      },
      {
       "name": "Container",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 360,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "TitleButton1",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
         ]
        },
        {
         "name": "SortButton1",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton2",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton3",
         "position": [
          0,
          -180,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton4",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton5",
         "position": [
          0,
          -300,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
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
     "name": "ClassifyLabel",
     "position": [
      -160,
      0,
      0
     ],
     "children": [
      {
       "name": "SortButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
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
         "name": "SortLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ScrollView",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        560,
        440
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "WrapContent",
       "position": [
        -220,
        165,
        0
       ],
       "components": [
        {
         "type": "MultiRowWrapContent",
         "RowNum": 5,
         "itemSize": 110,
         "cullContent": true
        }
       ]
      },
      {
       "name": "PetButton",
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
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
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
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
           "depth": 1
          }
         ]
        },
        {
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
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
    300,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      120,
      0
     ],
     "children": [
      {
       "name": "PetButton1",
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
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
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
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
           "depth": 1
          }
         ]
        }
       ],
       "position": [
        -110,
        0,
        0
       ]
      },
      {
       "name": "PetButton2",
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
         "name": "BgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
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
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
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
           "depth": 1
          }
         ]
        }
       ],
       "position": [
        110,
        0,
        0
       ]
      },
      {
       "name": "TipSprite",
       "position": [
        110,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "MarkDone",
         "width": 60,
         "height": 60
        }
       ]
      },
      {
       "name": "IntimacyLabel",
       "position": [
        0,
        -100,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
        }
       ],
       "children": [
        {
         "name": "NewLabel",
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
           "height": 30
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -150,
      0
     ],
     "children": [
      {
       "name": "ExpendLabel",
       "position": [
        0,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "0",
         "width": 160,
         "height": 30
        }
       ]
      },
      {
       "name": "ConverButton",
       "position": [
        100,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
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
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5,
           "text": "Inherit"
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
