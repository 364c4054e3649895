{
 "name": "RuneTowerFightUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": true,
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1800,
       "height": 960,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      880,
      450,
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
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 30,
         "fontSize": 20,
         "depth": 5,
         "text": "X"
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
    -480,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "SortButton",
     "position": [
      250,
      300,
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
      300,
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
      300,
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
     "name": "PetScrollView",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 41,
       "clipping": "SoftClip",
       "clipSize": [
        560,
        560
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
        225,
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
        },
        {
         "name": "ForbidContainer",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Forbid"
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
    330,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 900,
     "height": 900
    }
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      250,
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
         "name": "SpecficLayerContainer",
         "position": [
          250,
          0,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "GoodNpcNameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": ""
            }
           ]
          },
          {
           "name": "NormapNpcNameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "AttrLimitWidget",
         "position": [
          -100,
          -40,
          0
         ],
         "children": [
          {
           "name": "AttrSprite1",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3,
             "atlas": "UI1Atlas"
            }
           ],
           "children": [
            {
             "name": "AttrLabel",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": ""
              }
             ]
            }
           ]
          },
          {
           "name": "AttrSprite2",
           "position": [
            90,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3,
             "atlas": "UI1Atlas"
            }
           ],
           "children": [
            {
             "name": "AttrLabel",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": ""
              }
             ]
            }
           ]
          },
          {
           "name": "AttrSprite3",
           "position": [
            180,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3,
             "atlas": "UI1Atlas"
            }
           ],
           "children": [
            {
             "name": "AttrLabel",
             "position": [
              40,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": ""
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PetNumberWidget",
         "position": [
          100,
          -40,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "PetNumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "PlayerLvLimitWidget",
         "position": [
          100,
          -70,
          0
         ],
         "active": false,
         "children": [
          {
           "name": "PlayerLvLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "LeftAttrSprite",
         "position": [
          -350,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 3,
           "atlas": "RuneAtlas"
          }
         ]
        },
        {
         "name": "LayerLabel",
         "position": [
          -150,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 260,
           "height": 40,
           "fontSize": 20,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "NpcContainer",
       "position": [
        0,
        -120,
        0
       ],
       "children": [
        {
         "name": "TitleContainer",
         "position": [
          0,
          130,
          0
         ],
         "children": [
          {
           "name": "RecmomendFPContainer",
           "position": [
            200,
            0,
            0
           ],
           "children": [
            {
             "name": "RecommendFPLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 20,
               "depth": 5,
               "text": ""
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "NpcScrollView",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 42,
           "clipping": "SoftClip",
           "clipSize": [
            860,
            270
           ]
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
            -340,
            0,
            0
           ],
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Horizontal",
             "sorting": "Alphabetic",
             "cellWidth": 180,
             "cellHeight": 270,
             "maxPerLine": 0
            }
           ]
          },
          {
           "name": "NpcWidget",
           "components": [
            {
             "type": "UIWidget",
             "width": 170,
             "height": 260
            }
           ],
           "children": [
            {
             "name": "InfoContainer",
             "active": false,
             "children": [
              {
               "name": "NameLabel",
               "position": [
                0,
                110,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 20,
                 "depth": 5,
                 "text": ""
                }
               ]
              },
              {
               "name": "NpcTexture",
               "position": [
                0,
                20,
                0
               ],
               "components": [
                {
                 "type": "UITexture",
                 "width": 160,
                 "height": 160,
                 "depth": 4
                }
               ]
              },
              {
               "name": "DownContainer",
               "position": [
                0,
                -90,
                0
               ],
               "children": [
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
                  },
                  {
                   "name": "ForbidSprite",
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 100,
                     "height": 100,
                     "depth": 6,
                     "atlas": "UI1Atlas",
                     "spriteName": "Forbid"
                    }
                   ]
                  }
                 ],
                 "position": [
                  -30,
                  0,
                  0
                 ]
                },
                {
                 "name": "RuneButton",
                 "position": [
                  60,
                  0,
                  0
                 ],
                 "active": false,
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
             "name": "EmptyContainer",
             "active": false,
             "children": [
              {
               "name": "EmptySprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 160,
                 "height": 240,
                 "depth": 3,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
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
     "name": "MiddleContainer",
     "position": [
      0,
      -180,
      0
     ],
     "children": [
      {
       "name": "PetScrollView",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 43,
         "clipping": "SoftClip",
         "clipSize": [
          700,
          120
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Horizontal"
        }
       ],
       "children": [
        {
         "name": "Grid",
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
            },
            {
             "name": "ForbidContainer",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Forbid"
              }
             ]
            }
           ],
           "position": [
            -275,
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
            },
            {
             "name": "ForbidContainer",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Forbid"
              }
             ]
            }
           ],
           "position": [
            -165,
            0,
            0
           ]
          },
          {
           "name": "PetButton3",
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
            },
            {
             "name": "ForbidContainer",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Forbid"
              }
             ]
            }
           ],
           "position": [
            -55,
            0,
            0
           ]
          },
          {
           "name": "PetButton4",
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
            },
            {
             "name": "ForbidContainer",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Forbid"
              }
             ]
            }
           ],
           "position": [
            55,
            0,
            0
           ]
          },
          {
           "name": "PetButton5",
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
            },
            {
             "name": "ForbidContainer",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Forbid"
              }
             ]
            }
           ],
           "position": [
            165,
            0,
            0
           ]
          },
          {
           "name": "PetButton6",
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
            },
            {
             "name": "ForbidContainer",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Forbid"
              }
             ]
            }
           ],
           "position": [
            275,
            0,
            0
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "PetFpContainer",
       "position": [
        0,
        -80,
        0
       ],
       "children": [
        {
         "name": "FightPowerLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5,
           "text": ""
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
      -370,
      0
     ],
     "children": [
      {
       "name": "AutoFightCntContainer",
       "position": [
        -300,
        0,
        0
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
           "width": 100,
           "height": 30,
           "fontSize": 20,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "AutoFightBtnContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "AutoFightButton",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 70,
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
             "text": "Auto fight"
            }
           ]
          }
         ]
        },
        {
         "name": "LockAutoFightButton",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 70,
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
             "text": "Auto fight"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "CostPowerContainer",
       "position": [
        280,
        0,
        0
       ],
       "children": [
        {
         "name": "FightButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 70,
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
             "text": "Fight"
            }
           ]
          }
         ]
        },
        {
         "name": "CostPowerTitleLabel",
         "position": [
          0,
          60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 100,
           "height": 30,
           "fontSize": 20,
           "depth": 5,
           "text": ""
          }
         ],
         "children": [
          {
           "name": "CostPowerLabel",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "fontSize": 20,
             "depth": 5,
             "text": ""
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
